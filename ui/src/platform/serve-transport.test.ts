import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createServeTransport, PageWithoutKeyError, serveWindowLabel } from './serve-transport';

describe('serve transport', () => {
  beforeEach(() => {
    sessionStorage.clear();
    window.history.replaceState(null, '', '/#key=00ff');
  });
  afterEach(() => vi.unstubAllGlobals());

  it('keeps the key of the URL fragment and sends it with every command', async () => {
    const fetchMock = vi.fn(async () => new Response('"macos"', { status: 200 }));
    vi.stubGlobal('fetch', fetchMock);
    const host = createServeTransport();
    expect(window.location.hash).toBe('');
    expect(sessionStorage.getItem('velkora-ipc-key')).toBe('00ff');

    await expect(host.call('get_platform', {})).resolves.toBe('macos');
    const [url, init] = fetchMock.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe('/ipc/get_platform');
    expect((init.headers as Record<string, string>)['X-Ipc-Key']).toBe('00ff');
    expect(init.body).toBe('{}');

    // A reload without the fragment still finds the key.
    createServeTransport();
    expect(sessionStorage.getItem('velkora-ipc-key')).toBe('00ff');
  });

  it('rejects with the rejection value the server answers', async () => {
    vi.stubGlobal('fetch', async () => new Response('"No user session. Please log in first."', { status: 400 }));
    await expect(createServeTransport().call('get_user_info', {})).rejects.toBe('No user session. Please log in first.');
  });

  it('rejects a call refused for want of the key as the page opened without it', async () => {
    vi.stubGlobal('fetch', async () => new Response('"Unauthorized"', { status: 401 }));
    await expect(createServeTransport().call('auto_migrate_electron', {})).rejects.toBeInstanceOf(PageWithoutKeyError);
  });

  it.each([
    ['/', 'main'],
    ['/login/login/', 'login'],
    ['/login', 'login'],
    ['/loginx', 'main'],
  ])('labels the tab at %s as %s', (path, label) => {
    expect(serveWindowLabel(path)).toBe(label);
  });
});
