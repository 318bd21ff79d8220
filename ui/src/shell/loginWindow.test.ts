import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { installFakeTransport, type FakeHost } from '../platform/fake-transport.test-helper';
import { setTransportForTesting } from '../platform/transport';
import { loginWindowOptions, logoutAndOpenLogin, onAuthSuccess, openLoginWindow, reloadOnAuthSuccess } from './loginWindow';
import { page } from './page';

let reload: ReturnType<typeof vi.fn>;
beforeEach(() => {
  reload = vi.fn();
  page.reload = reload as unknown as () => void;
  page.signInAnnounced = false;
});
afterEach(() => setTransportForTesting(undefined));

// A native host with the windows given open; shell calls answer null.
function host(label: string, open: string[], overrides: Record<string, (args: Record<string, unknown>) => unknown> = {}): FakeHost {
  const fake = installFakeTransport('native', label);
  fake.answers.set('shell.window.list', () => open);
  for (const name of ['window.create', 'window.show', 'window.hide', 'window.focus', 'window.close', 'event.emit']) {
    fake.answers.set(`shell.${name}`, () => null);
  }
  fake.answers.set('remove_token', () => null);
  for (const [name, answer] of Object.entries(overrides)) fake.answers.set(name, answer);
  return fake;
}

const shellCalls = (fake: FakeHost) => fake.calls.filter((call) => call.name !== 'shell.window.list').map((call) => call.name);

describe('openLoginWindow', () => {
  it('creates one sign-in window for two calls in quick succession and hides main once', async () => {
    const fake = host('main', ['main']);
    await Promise.all([openLoginWindow(), openLoginWindow()]);
    expect(shellCalls(fake)).toEqual(['shell.window.create', 'shell.window.hide']);
    expect(fake.calls.find((call) => call.name === 'shell.window.create')?.args).toEqual({ ...loginWindowOptions });
    expect(fake.calls.at(-1)?.args).toEqual({ label: 'main' });
  });

  it('focuses a sign-in window that is already open and hides the caller without creating another', async () => {
    const fake = host('main', ['main', 'login']);
    await openLoginWindow();
    expect(fake.calls.slice(1)).toEqual([
      { name: 'shell.window.focus', args: { label: 'login' } },
      { name: 'shell.window.hide', args: { label: 'main' } },
    ]);
  });

  it('hides nothing when the shell refuses to create the window, and tries again on the next call', async () => {
    let refusals = 1;
    const fake = host('main', ['main'], {
      'shell.window.create': () => {
        if (refusals-- > 0) throw 'window creation failed';
        return null;
      },
    });
    await openLoginWindow();
    expect(shellCalls(fake)).toEqual(['shell.window.create']);
    await openLoginWindow();
    expect(shellCalls(fake)).toEqual(['shell.window.create', 'shell.window.create', 'shell.window.hide']);
  });

  it('lets a failed look-up reach the caller and clears its flag', async () => {
    let failures = 1;
    const fake = host('main', ['main'], {
      'shell.window.list': () => {
        if (failures-- > 0) throw 'shell unavailable';
        return ['main'];
      },
    });
    await expect(openLoginWindow()).rejects.toBe('shell unavailable');
    await openLoginWindow();
    expect(shellCalls(fake)).toEqual(['shell.window.create', 'shell.window.hide']);
  });
});

describe('onAuthSuccess', () => {
  it('reloads a page of main and emits nothing', async () => {
    const fake = host('main', ['main']);
    await onAuthSuccess();
    expect(reload).toHaveBeenCalledOnce();
    expect(fake.calls).toEqual([]);
  });

  it('in the sign-in window shows and focuses main, tells every window, then closes itself', async () => {
    const fake = host('login', ['main', 'login']);
    await onAuthSuccess();
    expect(fake.calls.slice(1)).toEqual([
      { name: 'shell.window.show', args: { label: 'main' } },
      { name: 'shell.window.focus', args: { label: 'main' } },
      { name: 'shell.event.emit', args: { event: 'auth-success', payload: null } },
      { name: 'shell.window.close', args: { label: 'login' } },
    ]);
    expect(reload).not.toHaveBeenCalled();
  });

  it('in the sign-in window without main closes it without emitting', async () => {
    const fake = host('login', ['login']);
    await onAuthSuccess();
    expect(shellCalls(fake)).toEqual(['shell.window.close']);
  });
});

describe('logoutAndOpenLogin', () => {
  it('removes the token, then opens the sign-in window', async () => {
    const fake = host('main', ['main']);
    await logoutAndOpenLogin();
    expect(shellCalls(fake)).toEqual(['remove_token', 'shell.window.create', 'shell.window.hide']);
  });

  it('opens no window when the token cannot be removed', async () => {
    const fake = host('main', ['main'], { remove_token: () => { throw 'Keyring error'; } });
    await expect(logoutAndOpenLogin()).rejects.toThrow('Keyring error');
    expect(shellCalls(fake)).toEqual(['remove_token']);
  });
});

it('reloads the page when auth-success arrives', () => {
  const fake = host('main', ['main']);
  const stop = reloadOnAuthSuccess();
  fake.send('oauth-callback', 'velkorainkarn://x');
  expect(reload).not.toHaveBeenCalled();
  fake.send('auth-success', null);
  expect(reload).toHaveBeenCalledOnce();
  stop();
});

it('does not reload the sign-in page that announced the success itself', async () => {
  const fake = host('login', ['main', 'login']);
  const stop = reloadOnAuthSuccess();
  await onAuthSuccess();
  fake.send('auth-success', null);
  expect(reload).not.toHaveBeenCalled();
  stop();
});
