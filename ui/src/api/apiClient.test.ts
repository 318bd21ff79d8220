// @vitest-environment node
// Pure logic with its collaborators passed in: no page is needed.
import { describe, expect, it, vi } from 'vitest';

import { createApiClient, type HttpFetch } from './apiClient';
import { ApiError } from './apiError';

const API = 'https://api.example.test/';

interface Sent {
  url: string;
  method: string;
  headers: Record<string, string>;
  body: RequestInit['body'];
}

function client(reply: () => Response = () => new Response('true', { headers: { 'Content-Type': 'application/json' } })) {
  const sent: Sent[] = [];
  const httpFetch: HttpFetch = async (url, init) => {
    sent.push({ url, method: init.method ?? 'GET', headers: { ...(init.headers as Record<string, string>) }, body: init.body });
    return reply();
  };
  const askPlatform = vi.fn().mockResolvedValue('macos');
  return { api: createApiClient({ apiUrl: API, askPlatform, httpFetch, now: () => 1_700_000_123_999 }), sent, askPlatform };
}

describe('request helpers', () => {
  it.each([
    { name: 'apiGet', call: (a: ReturnType<typeof client>['api']) => a.apiGet('user/infos', 'tok', 'en', { product: 'x' }), method: 'GET', url: `${API}user/infos?lang=en&plateforme=macos&product=x`, headers: { Authorization: 'Bearer tok' }, body: undefined },
    { name: 'apiGet with an empty token', call: (a: ReturnType<typeof client>['api']) => a.apiGet('changelog/latest', ''), method: 'GET', url: `${API}changelog/latest?lang=fr&plateforme=macos`, headers: { Authorization: 'Bearer ' }, body: undefined },
    { name: 'apiPost', call: (a: ReturnType<typeof client>['api']) => a.apiPost('logs/tour', { tour: 'home-basic' }, 'tok'), method: 'POST', url: `${API}logs/tour?lang=fr&plateforme=macos`, headers: { Authorization: 'Bearer tok', 'Content-Type': 'application/json' }, body: '{"tour":"home-basic"}' },
    { name: 'apiPut', call: (a: ReturnType<typeof client>['api']) => a.apiPut('book', { id: 'b' }, 'tok', 'en'), method: 'PUT', url: `${API}book?lang=en&plateforme=macos`, headers: { Authorization: 'Bearer tok', 'Content-Type': 'application/json' }, body: '{"id":"b"}' },
    { name: 'apiPatch', call: (a: ReturnType<typeof client>['api']) => a.apiPatch('book', { id: 'b' }, 'tok'), method: 'PATCH', url: `${API}book?lang=fr&plateforme=macos`, headers: { Authorization: 'Bearer tok', 'Content-Type': 'application/json' }, body: '{"id":"b"}' },
    { name: 'apiPostPublic', call: (a: ReturnType<typeof client>['api']) => a.apiPostPublic('login', { email: 'a@b.c', password: 'p' }, 'en'), method: 'POST', url: `${API}login?lang=en&plateforme=macos`, headers: { 'Content-Type': 'application/json' }, body: '{"email":"a@b.c","password":"p"}' },
  ])('$name sends its method, headers and body', async ({ call, method, url, headers, body }) => {
    const c = client();
    expect(await call(c.api)).toBe(true);
    expect(c.sent).toEqual([{ url, method, headers, body }]);
  });

  it.each([
    { name: 'adds deletedAt last, in whole seconds', body: { id: 'c1', bookId: 'b1' }, sent: '{"id":"c1","bookId":"b1","deletedAt":1700000123}' },
    { name: 'replaces a deletedAt of the body in its place', body: { deletedAt: 1700000000000, id: 'c1' }, sent: '{"deletedAt":1700000123,"id":"c1"}' },
  ])('apiDelete $name', async ({ body, sent }) => {
    const c = client();
    await c.api.apiDelete('book/character', body, 'tok');
    expect(c.sent[0]).toMatchObject({ method: 'DELETE', url: `${API}book/character?lang=fr&plateforme=macos`, body: sent });
    expect(c.sent[0].headers).toEqual({ Authorization: 'Bearer tok', 'Content-Type': 'application/json' });
  });

  it('apiUpload sends the file as the part "file" and leaves the Content-Type to the encoding', async () => {
    const c = client();
    await c.api.apiUpload('book/import', new Blob(['chapitre'], { type: 'text/plain' }), 'tok');
    expect(c.sent[0].headers).toEqual({ Authorization: 'Bearer tok' });
    const form = c.sent[0].body as FormData;
    expect(form).toBeInstanceOf(FormData);
    expect(await (form.get('file') as Blob).text()).toBe('chapitre');
  });

  it('raises the ApiError of a refused answer', async () => {
    const c = client(() => new Response('{"message":"Identifiants invalides."}', { status: 401, headers: { 'Content-Type': 'application/json' } }));
    await expect(c.api.apiPostPublic('login', {})).rejects.toEqual(new ApiError('Identifiants invalides.', 401));
  });
});

describe('the platform value', () => {
  it('is asked of the back end once across requests that follow one another', async () => {
    const c = client();
    await c.api.apiGet('user/infos', 'tok');
    await c.api.apiPost('logs/tour', {}, 'tok');
    expect(c.askPlatform).toHaveBeenCalledTimes(1);
  });

  it('fails the request before anything is sent when it cannot be had', async () => {
    const c = client();
    c.askPlatform.mockReset().mockRejectedValueOnce('Command get_platform not found');
    await expect(c.api.apiGet('user/infos', 'tok')).rejects.toBe('Command get_platform not found');
    expect(c.sent).toEqual([]);
  });
});

describe('a failure of the bridge itself', () => {
  it('reaches the caller unchanged', async () => {
    const api = createApiClient({ apiUrl: API, askPlatform: async () => 'macos', httpFetch: () => Promise.reject('error sending request') });
    await expect(api.apiGet('user/infos', 'tok')).rejects.toBe('error sending request');
  });
});
