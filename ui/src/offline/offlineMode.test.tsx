import { act, render } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useContext } from 'react';

import { installFakeTransport } from '../platform/fake-transport.test-helper';
import { setTransportForTesting } from '../platform/transport';
import { OfflineModeContext, initialOfflineMode, networkCameBack, networkWentAway, toggled, type OfflineModeValue } from './OfflineModeContext';
import { OfflineModeProvider } from './OfflineModeProvider';

afterEach(() => setTransportForTesting(undefined));

describe('offline state', () => {
  const steps = { toggle: toggled, lose: networkWentAway, regain: networkCameBack };
  it.each([
    { name: 'switched off by hand, then the network goes and comes back', path: ['toggle', 'lose', 'regain'], offline: true },
    { name: 'switched back on while the network is still gone', path: ['toggle', 'lose', 'toggle'], offline: true },
    { name: 'switched back on once the network is back', path: ['toggle', 'lose', 'regain', 'toggle'], offline: false },
    { name: 'the network goes and comes back', path: ['lose', 'regain'], offline: false },
    { name: 'switched off by hand', path: ['toggle'], offline: true },
  ] as const)('$name', ({ path, offline }) => {
    const end = path.reduce((state, step) => steps[step](state), initialOfflineMode(true));
    expect(end.isOffline).toBe(offline);
  });

  it('follows the window events online and offline', () => {
    let value: OfflineModeValue | undefined;
    function Grab() {
      value = useContext(OfflineModeContext);
      return null;
    }
    render(
      <OfflineModeProvider>
        <Grab />
      </OfflineModeProvider>,
    );
    act(() => void window.dispatchEvent(new Event('offline')));
    expect(value?.offlineMode).toMatchObject({ isNetworkOnline: false, isOffline: true });
    expect(value?.isCurrentlyOffline()).toBe(true);
    act(() => void window.dispatchEvent(new Event('online')));
    expect(value?.offlineMode).toMatchObject({ isNetworkOnline: true, isOffline: false });
  });
});

describe('initializeDatabase', () => {
  function mountWith(answers: Record<string, (args: Record<string, unknown>) => unknown>) {
    const host = installFakeTransport();
    for (const [name, answer] of Object.entries(answers)) host.answers.set(name, answer);
    let value: OfflineModeValue | undefined;
    function Grab() {
      value = useContext(OfflineModeContext);
      return null;
    }
    render(
      <OfflineModeProvider>
        <Grab />
      </OfflineModeProvider>,
    );
    return { host, value: () => value! };
  }

  it('asks for the stored key when none is given, opens the database and marks it open', async () => {
    const { host, value } = mountWith({ get_user_encryption_key: () => 'stored-key', db_initialize: () => true });
    let opened: boolean | undefined;
    await act(async () => void (opened = await value().initializeDatabase('u1')));
    expect(opened).toBe(true);
    expect(host.calls).toEqual([
      { name: 'get_user_encryption_key', args: { userId: 'u1' } },
      { name: 'db_initialize', args: { userId: 'u1', encryptionKey: 'stored-key' } },
    ]);
    expect(value().offlineMode).toMatchObject({ isDatabaseInitialized: true, error: null });
  });

  type Answers = Record<string, (args: Record<string, unknown>) => unknown>;
  const refusal = (): unknown => {
    throw 'Database error: disk I/O error';
  };
  it.each<{ name: string; answers: Answers; error: string }>([
    { name: 'no stored key', answers: { get_user_encryption_key: () => null }, error: 'No encryption key found for user' },
    { name: 'the opening refused', answers: { get_user_encryption_key: () => 'k', db_initialize: refusal }, error: 'Database error: disk I/O error' },
  ])('answers false and keeps the message when $name', async ({ answers, error }) => {
    const console = vi.spyOn(globalThis.console, 'error').mockImplementation(() => {});
    const { value } = mountWith(answers);
    let opened: boolean | undefined;
    await act(async () => void (opened = await value().initializeDatabase('u1')));
    expect(opened).toBe(false);
    expect(value().offlineMode).toMatchObject({ isDatabaseInitialized: false, error });
    expect(console.mock.calls[0][0]).toBe('Failed to initialize database:');
    console.mockRestore();
  });
});
