// Serve mode's transport: commands as POST /ipc/<name> carrying the
// per-launch key, events as server-sent events from /ipc-events.
import type { EventHandler, Transport } from './transport';

const keyStorageName = 'velkora-ipc-key';

// The key arrives once in the URL fragment (#key=...) and is kept for the
// tab's life, so in-app navigation and reloads keep working.
export function serveKey(): string {
  const match = /(?:^#|&)key=([0-9a-fA-F]+)/.exec(window.location.hash);
  if (match) {
    sessionStorage.setItem(keyStorageName, match[1]);
    const { pathname, search } = window.location;
    window.history.replaceState(window.history.state, '', pathname + search);
    return match[1];
  }
  return sessionStorage.getItem(keyStorageName) ?? '';
}

// In serve mode the tab stands for the window its path belongs to.
export function serveWindowLabel(pathname = window.location.pathname): string {
  return pathname === '/login' || pathname.startsWith('/login/') ? 'login' : 'main';
}

// A command refused for want of the per-launch key: the tab was not opened
// from the address the program printed (a second tab, a bookmark).
export class PageWithoutKeyError extends Error {
  constructor() {
    super('This page was opened without the key of the address the program printed');
    this.name = 'PageWithoutKeyError';
  }
}

async function readAnswer(response: Response): Promise<unknown> {
  const text = await response.text();
  try {
    return text === '' ? null : JSON.parse(text);
  } catch {
    return text;
  }
}

export function createServeTransport(): Transport {
  const key = serveKey();
  const handlers: EventHandler[] = [];
  let events: EventSource | undefined;

  return {
    kind: 'serve',
    get windowLabel() {
      return serveWindowLabel();
    },
    async call(name, args) {
      const response = await fetch(`/ipc/${encodeURIComponent(name)}`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Ipc-Key': key, 'X-Window-Label': serveWindowLabel() },
        body: JSON.stringify(args),
      });
      if (response.status === 401) throw new PageWithoutKeyError();
      const answer = await readAnswer(response);
      if (response.ok) return answer;
      throw answer;
    },
    onEvent(handler) {
      handlers.push(handler);
      if (events) return;
      events = new EventSource(`/ipc-events?key=${encodeURIComponent(key)}`);
      events.onmessage = (message) => {
        const { event, payload } = JSON.parse(message.data as string) as { event: string; payload: unknown };
        for (const each of handlers) each(event, payload);
      };
    },
  };
}
