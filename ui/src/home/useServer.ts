import { useMemo } from 'react';

import { apiDelete, apiGet, apiPatch, apiPost, apiPut, type Query } from '../api';
import { useLang } from '../i18n/LangContext';
import { useSession } from '../session/SessionContext';

// The web service's requests bound to the signed-in token and the page's language.
export function useServer() {
  const { session } = useSession();
  const { lang } = useLang();
  const token = session.accessToken;
  return useMemo(
    () => ({
      token,
      lang,
      get: (path: string, query: Query = {}) => apiGet(path, token, lang, query),
      post: (path: string, body: unknown) => apiPost(path, body, token, lang),
      put: (path: string, body: unknown) => apiPut(path, body, token, lang),
      patch: (path: string, body: unknown) => apiPatch(path, body, token, lang),
      // stamps `deletedAt` with the current time in seconds
      del: (path: string, body: Record<string, unknown>) => apiDelete(path, body, token, lang),
    }),
    [token, lang],
  );
}

export type Server = ReturnType<typeof useServer>;
