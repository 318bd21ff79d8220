import { ApiError, httpFetch, readApiResponse } from '../api';
import { appSettings } from '../app/appSettings';
import type { Lang } from '../i18n/catalogue';

function base64Of(bytes: Uint8Array): string {
  let text = '';
  for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  return btoa(text);
}

// Sends a cover picture for a book and answers the picture the service
// keeps, as a data address typed by the answer (JPEG when untyped). An
// answer outside 2xx raises its error, so an error body never becomes the
// cover. This call carries the fixed platform "desktop".
export async function uploadCover(bookId: string, picture: File, token: string, lang: Lang, apiUrl = appSettings.apiUrl): Promise<string> {
  const url = new URL('book/cover', apiUrl);
  url.searchParams.set('bookid', bookId);
  url.searchParams.set('lang', lang);
  url.searchParams.set('plateforme', 'desktop');
  const form = new FormData();
  form.append('bookId', bookId);
  form.append('picture', picture, picture.name);
  const response = await httpFetch(url.toString(), { method: 'POST', headers: { Authorization: `Bearer ${token}` }, body: form });
  if (response.status < 200 || response.status > 299) {
    await readApiResponse(response);
    throw new ApiError(response.statusText, response.status);
  }
  const type = (response.headers.get('Content-Type') ?? '').split(';')[0].trim() || 'image/jpeg';
  return `data:${type};base64,${base64Of(new Uint8Array(await response.arrayBuffer()))}`;
}

export const coverTypes = ['image/png', 'image/jpeg', 'image/webp'];
