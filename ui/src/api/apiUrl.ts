export type Lang = 'fr' | 'en';
export type QueryValue = string | number | boolean | null | undefined;
export type Query = Record<string, QueryValue>;

// The address of one call: `path` resolved against the API base URL, then
// `lang`, `plateforme` and the entries of `query` in their order, a null or
// undefined value being left out. Values are form-encoded.
export function apiUrlOf(apiUrl: string, platform: string, path: string, query: Query = {}, lang: Lang = 'fr'): string {
  const url = new URL(path, apiUrl);
  url.searchParams.set('lang', lang);
  url.searchParams.set('plateforme', platform);
  for (const [key, value] of Object.entries(query)) {
    if (value !== null && value !== undefined) url.searchParams.set(key, String(value));
  }
  return url.toString();
}

// The platform value the web service expects, asked of the back end on first
// need and kept for the life of the page. A failed ask keeps nothing, so the
// next call asks again; calls started together may each ask.
export function platformValue(ask: () => Promise<string>): () => Promise<string> {
  let known: string | undefined;
  return async () => {
    if (known === undefined) known = await ask();
    return known;
  };
}
