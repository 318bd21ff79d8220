// One stand-in per test file, reset before every test.
import { after, before, beforeEach } from 'node:test';

import { startStandIn } from '../app.mjs';
import { standInClient } from '../client.mjs';

export function useStandIn() {
  const context = {};
  before(async () => {
    context.standIn = await startStandIn({ port: 0 });
    context.client = standInClient(context.standIn.url);
  });
  beforeEach(() => context.client.reset());
  after(() => context.standIn.close());

  // One request as the interface sends it; answers status, headers and the
  // body parsed as JSON when it says so.
  context.api = async (method, path, { body, token, lang = 'fr', headers = {} } = {}) => {
    const url = new URL(path, context.standIn.url);
    url.searchParams.set('lang', lang);
    url.searchParams.set('plateforme', 'macos');
    const sent = { ...headers };
    if (token !== undefined) sent.Authorization = `Bearer ${token}`;
    if (body !== undefined) sent['Content-Type'] = 'application/json';
    const response = await fetch(url, { method, headers: sent, body: body === undefined ? undefined : JSON.stringify(body) });
    const text = await response.text();
    const isJson = (response.headers.get('content-type') ?? '').includes('application/json');
    return { status: response.status, headers: response.headers, text, body: isJson ? JSON.parse(text) : text };
  };

  context.signIn = async (email = 'ana@example.test', password = 'Plume-2024') => {
    const answer = await context.api('POST', 'login', { body: { email, password } });
    if (answer.status !== 200 || typeof answer.body !== 'string') throw new Error(`sign-in failed: ${answer.text}`);
    return answer.body;
  };
  return context;
}
