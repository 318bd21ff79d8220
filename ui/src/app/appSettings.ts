import packageInfo from '../../package.json';

export interface AppSettings {
  // The web service's base URL, absolute, ending with "/".
  apiUrl: string;
  // The web site's base URL, absolute, ending with "/".
  baseUrl: string;
  appName: string;
  appVersion: string;
}

export const defaultApiUrl = 'https://api.velkora-inkarn.app/';
export const defaultBaseUrl = 'https://velkora-inkarn.app/';
export const settingsMetaName = 'velkora-settings';

// An absolute http(s) URL with a trailing "/", or nothing.
function baseUrlOf(value: unknown): string | undefined {
  if (typeof value !== 'string') return undefined;
  try {
    const url = new URL(value);
    if (url.protocol !== 'http:' && url.protocol !== 'https:') return undefined;
    const text = url.toString();
    return text.endsWith('/') ? text : `${text}/`;
  } catch {
    return undefined;
  }
}

// The back end names the web service and the web site it was started with
// in a meta element of the entry document; without one (or with one that
// does not read) the compiled-in addresses hold.
export function readAppSettings(doc: Pick<Document, 'querySelector'> | undefined): AppSettings {
  let configured: { apiUrl?: unknown; baseUrl?: unknown } = {};
  const content = doc?.querySelector(`meta[name="${settingsMetaName}"]`)?.getAttribute('content');
  if (content) {
    try {
      const parsed: unknown = JSON.parse(content);
      if (parsed !== null && typeof parsed === 'object') configured = parsed;
    } catch {
      // an unreadable meta leaves the compiled-in addresses
    }
  }
  return {
    apiUrl: baseUrlOf(configured.apiUrl) ?? defaultApiUrl,
    baseUrl: baseUrlOf(configured.baseUrl) ?? defaultBaseUrl,
    appName: 'Velkora Inkarn',
    appVersion: packageInfo.version,
  };
}

export const appSettings: AppSettings = readAppSettings(typeof document === 'undefined' ? undefined : document);
