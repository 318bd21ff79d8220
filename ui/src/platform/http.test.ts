import { afterEach, describe, expect, it } from 'vitest';
import { base64ToBytes, bytesToBase64 } from './base64';
import { installFakeTransport, type FakeHost } from './fake-transport.test-helper';
import { httpFetch, requestCancelledText } from './http';
import { setTransportForTesting } from './transport';

const text = (value: string) => bytesToBase64(new TextEncoder().encode(value));

// A host whose body pieces are released one at a time by the test.
function streamingHost(status = 200): { host: FakeHost; release: (piece: string | null) => void } {
  const host = installFakeTransport();
  const waiting: ((piece: unknown) => void)[] = [];
  const ready: unknown[] = [];
  host.answers.set('shell.http.start', () => ({ rid: 7 }));
  host.answers.set('shell.http.send', () => ({
    status,
    statusText: 'OK',
    url: 'https://api.example.test/final',
    headers: [['content-type', 'text/event-stream']],
  }));
  host.answers.set('shell.http.read', () => (ready.length ? ready.shift() : new Promise((r) => waiting.push(r))));
  host.answers.set('shell.http.cancel', () => null);
  host.answers.set('shell.http.cancel_body', () => null);
  const release = (piece: string | null) => {
    const value = piece === null ? { done: true } : { done: false, chunk: text(piece) };
    const next = waiting.shift();
    if (next) next(value);
    else ready.push(value);
  };
  return { host, release };
}

afterEach(() => setTransportForTesting(undefined));

describe('httpFetch', () => {
  it('hands the body over piece by piece as the shell receives it', async () => {
    const { host, release } = streamingHost();
    const response = await httpFetch('https://api.example.test/stream', { method: 'POST', body: '{"a":1}' });
    expect(response.status).toBe(200);
    expect(response.url).toBe('https://api.example.test/final');
    expect(response.headers.get('content-type')).toBe('text/event-stream');

    const reader = response.body!.getReader();
    const decoder = new TextDecoder();
    for (const piece of ['one', 'two', 'three']) {
      const pending = reader.read();
      release(piece);
      const { value } = await pending;
      expect(decoder.decode(value)).toBe(piece);
    }
    release(null);
    expect((await reader.read()).done).toBe(true);

    const start = host.calls.find((call) => call.name === 'shell.http.start')!.args;
    expect(start.method).toBe('POST');
    expect(new TextDecoder().decode(base64ToBytes(start.body as string))).toBe('{"a":1}');
  });

  it('encodes a multipart form with its boundary', async () => {
    const { host } = streamingHost();
    const form = new FormData();
    form.append('file', new Blob(['hello']), 'a.txt');
    await httpFetch('https://api.example.test/upload', { method: 'POST', body: form });
    const start = host.calls.find((call) => call.name === 'shell.http.start')!.args;
    const headers = new Map(start.headers as [string, string][]);
    const boundary = /boundary=(.+)$/.exec(headers.get('content-type')!)![1];
    expect(new TextDecoder().decode(base64ToBytes(start.body as string))).toContain(`--${boundary}`);
  });

  it('rejects with the cancel text and cancels in the shell when the signal fires', async () => {
    const host = installFakeTransport();
    host.answers.set('shell.http.start', () => ({ rid: 3 }));
    host.answers.set('shell.http.send', () => new Promise(() => {}));
    host.answers.set('shell.http.cancel', () => null);
    const controller = new AbortController();
    const pending = httpFetch('https://api.example.test/slow', { signal: controller.signal });
    await new Promise((r) => setTimeout(r, 0));
    controller.abort();
    await expect(pending).rejects.toBe(requestCancelledText);
    expect(host.calls.map((call) => call.name)).toContain('shell.http.cancel');
  });

  it('cancels the rest of the body when the reader is cancelled', async () => {
    const { host, release } = streamingHost();
    const response = await httpFetch('https://api.example.test/stream');
    const reader = response.body!.getReader();
    const first = reader.read();
    release('piece');
    await first;
    await reader.cancel();
    expect(host.calls.at(-1)).toEqual({ name: 'shell.http.cancel_body', args: { rid: 7 } });
  });

  it('passes the bridge refusal on as its text', async () => {
    const host = installFakeTransport();
    host.answers.set('shell.http.start', () => {
      throw 'url not allowed on the configured scope: https://elsewhere.test/';
    });
    await expect(httpFetch('https://elsewhere.test/')).rejects.toBe(
      'url not allowed on the configured scope: https://elsewhere.test/',
    );
  });

  it('gives statuses without a body a null body', async () => {
    streamingHost(204);
    const response = await httpFetch('https://api.example.test/empty', { method: 'DELETE' });
    expect(response.status).toBe(204);
    expect(response.body).toBeNull();
  });
});
