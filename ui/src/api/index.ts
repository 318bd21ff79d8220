// The web service as the screens call it: the request helpers bound to the
// configured API base URL, the back end's platform value and the shell's
// HTTP bridge.
import { appSettings } from '../app/appSettings';
import { getPlatform } from '../commands';
import { httpFetch } from '../platform';
import { createApiClient } from './apiClient';

export { ApiError } from './apiError';
export { readApiResponse } from './readApiResponse';
export type { Lang, Query } from './apiUrl';
export { bindWebService, type WebService } from './webService';
export { httpFetch };

export const api = createApiClient({ apiUrl: appSettings.apiUrl, askPlatform: getPlatform, httpFetch });
export const { buildApiUrl, apiGet, apiPost, apiPut, apiPatch, apiDelete, apiPostPublic, apiUpload } = api;
