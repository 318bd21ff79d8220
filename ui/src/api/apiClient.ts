import { apiUrlOf, platformValue, type Lang, type Query } from './apiUrl';
import { readApiResponse } from './readApiResponse';

export type HttpFetch = (url: string, init: RequestInit) => Promise<Response>;

export interface ApiClientDeps {
  apiUrl: string;
  // The `get_platform` command.
  askPlatform: () => Promise<string>;
  // The shell's HTTP bridge.
  httpFetch: HttpFetch;
  now?: () => number;
}

// The request helpers of the web service, bound to the API base URL, the
// back end's platform value and the shell's HTTP bridge.
export function createApiClient({ apiUrl, askPlatform, httpFetch, now = Date.now }: ApiClientDeps) {
  const platform = platformValue(askPlatform);

  async function buildApiUrl(path: string, query: Query = {}, lang: Lang = 'fr'): Promise<string> {
    return apiUrlOf(apiUrl, await platform(), path, query, lang);
  }

  async function send(method: string, path: string, lang: Lang, headers: Record<string, string>, body?: BodyInit, query?: Query) {
    const url = await buildApiUrl(path, query, lang);
    return readApiResponse(await httpFetch(url, { method, headers, body }));
  }

  const bearer = (token: string) => ({ Authorization: `Bearer ${token}` });
  const json = (token: string) => ({ ...bearer(token), 'Content-Type': 'application/json' });

  return {
    buildApiUrl,
    apiGet: (path: string, token: string, lang: Lang = 'fr', query: Query = {}) => send('GET', path, lang, bearer(token), undefined, query),
    apiPost: (path: string, body: unknown, token: string, lang: Lang = 'fr') => send('POST', path, lang, json(token), JSON.stringify(body)),
    apiPut: (path: string, body: unknown, token: string, lang: Lang = 'fr') => send('PUT', path, lang, json(token), JSON.stringify(body)),
    apiPatch: (path: string, body: unknown, token: string, lang: Lang = 'fr') => send('PATCH', path, lang, json(token), JSON.stringify(body)),
    // Stamps the deletion with the current time in whole seconds (or with
    // `deletedAt` seconds given by a caller that also queues the change, so
    // the local tombstone carries the same time), in place of any
    // `deletedAt` the body holds.
    apiDelete: (path: string, body: Record<string, unknown>, token: string, lang: Lang = 'fr', deletedAt?: number) =>
      send('DELETE', path, lang, json(token), JSON.stringify({ ...body, deletedAt: deletedAt ?? Math.floor(now() / 1000) })),
    // For the calls made before anyone is signed in: no Authorization.
    apiPostPublic: (path: string, body: unknown, lang: Lang = 'fr') =>
      send('POST', path, lang, { 'Content-Type': 'application/json' }, JSON.stringify(body)),
    // The multipart encoding sets the Content-Type with its boundary.
    apiUpload: (path: string, file: Blob, token: string, lang: Lang = 'fr') => {
      const form = new FormData();
      form.append('file', file);
      return send('POST', path, lang, bearer(token), form);
    },
  };
}

export type ApiClient = ReturnType<typeof createApiClient>;
