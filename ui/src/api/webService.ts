// The web service's request helpers bound once to the configured base URL,
// the signed-in user's token and the page's language, so a screen names
// only the path and the body.
import type { ApiClient } from './apiClient';
import type { Lang, Query } from './apiUrl';

export interface WebService {
  // `lang` instead of the page's language.
  get(path: string, query?: Query, lang?: Lang): Promise<unknown>;
  // `lang` instead of the page's language.
  post(path: string, body: unknown, lang?: Lang): Promise<unknown>;
  put(path: string, body: unknown): Promise<unknown>;
  patch(path: string, body: unknown): Promise<unknown>;
  // `deletedAt` (seconds) when the same time must reach a queued local change.
  delete(path: string, body: Record<string, unknown>, deletedAt?: number): Promise<unknown>;
  upload(path: string, file: Blob): Promise<unknown>;
}

export type RequestHelpers = Pick<ApiClient, 'apiGet' | 'apiPost' | 'apiPut' | 'apiPatch' | 'apiDelete' | 'apiUpload'>;

export function bindWebService(client: RequestHelpers, token: string, lang: Lang): WebService {
  return {
    get: (path, query = {}, language = lang) => client.apiGet(path, token, language, query),
    post: (path, body, language = lang) => client.apiPost(path, body, token, language),
    put: (path, body) => client.apiPut(path, body, token, lang),
    patch: (path, body) => client.apiPatch(path, body, token, lang),
    delete: (path, body, deletedAt) => client.apiDelete(path, body, token, lang, deletedAt),
    upload: (path, file) => client.apiUpload(path, file, token, lang),
  };
}
