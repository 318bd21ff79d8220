import { useMemo } from 'react';

import { useLang } from '../i18n/LangContext';
import { useSession } from '../session/SessionContext';
import { apiDelete, apiGet, apiPatch, apiPost, apiPut, apiUpload } from './index';
import { bindWebService, type WebService } from './webService';

// The web service for the signed-in user in the page's language; a new
// binding only when the token or the language changes.
export function useWebService(): WebService {
  const { session } = useSession();
  const { lang } = useLang();
  return useMemo(
    () => bindWebService({ apiGet, apiPost, apiPut, apiPatch, apiDelete, apiUpload }, session.accessToken, lang),
    [session.accessToken, lang],
  );
}
