import { shellCall } from './invoke';
import { transport } from './transport';

// The addresses the system may be asked to open: http, https and mailto
// with something after the scheme; nothing else leaves the application.
export function isOpenableUrl(url: string): boolean {
  return /^(mailto:|https?:\/\/)\w[\s\S]+/.test(url);
}

// Opens the address with the system's default handler (the browser for web
// addresses). In serve mode the browser is the system: a new tab.
export async function openUrl(url: string): Promise<void> {
  if (transport().kind === 'native') return shellCall('opener.open_url', { url });
  if (!isOpenableUrl(url)) throw `Not allowed to open url ${url}`;
  window.open(url, '_blank', 'noopener,noreferrer');
}
