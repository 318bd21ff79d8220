import { WAIT_BOUND_MS } from './browser.mjs';

// What a page asks of its host, in the order it asks: each program command
// by name, and each web-service call through the HTTP bridge as
// "METHOD path" relative to the service's base URL.
export function tracePage(page, apiUrl) {
  const steps = [];
  page.on('request', (request) => {
    const path = new URL(request.url()).pathname;
    if (request.method() !== 'POST' || !path.startsWith('/ipc/')) return;
    const name = decodeURIComponent(path.slice('/ipc/'.length));
    if (!name.startsWith('shell.')) return void steps.push(name);
    if (name !== 'shell.http.start') return;
    const { url, method } = JSON.parse(request.postData() ?? '{}');
    const target = new URL(url);
    const relative = target.href.startsWith(apiUrl) ? target.pathname.slice(new URL(apiUrl).pathname.length) : target.href;
    steps.push(`${method} ${relative}`);
  });
  return steps;
}

// Waits until `check` holds, polling; fails with what was last seen. The
// default bound is that of the pages' own waits.
export async function eventually(check, { timeoutMs = WAIT_BOUND_MS, describe = () => '' } = {}) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error(`still not so after ${timeoutMs} ms ${describe()}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
