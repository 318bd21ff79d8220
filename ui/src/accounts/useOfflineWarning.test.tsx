import { renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

import { installFakeTransport } from '../platform/fake-transport.test-helper';
import { setTransportForTesting } from '../platform/transport';
import { useOfflineWarning } from './useOfflineWarning';

afterEach(() => {
  setTransportForTesting(undefined);
  vi.restoreAllMocks();
});

const status = (hasPin: boolean, lastUserId: string | null) => () => ({ enabled: true, syncInterval: 30, hasPin, lastUserId });

describe('the sign-in screen while offline', () => {
  it.each([
    ['no account here', null, status(false, null), 'signInOnlineFirst'],
    ['a PIN of the last user', null, status(true, 'user-1'), 'unlockWithPin'],
    ['a PIN but no last user', null, status(true, null), 'signInOnlineFirst'],
    ['the offline settings unreadable', null, () => Promise.reject('broken'), 'signInOnlineFirst'],
    ['a signed-in account', 'token', status(true, 'user-1'), 'none'],
  ])('with %s says %s', async (_case, token, offlineStatus, expected) => {
    vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
    const host = installFakeTransport('native', 'login');
    host.answers.set('get_token', () => token);
    host.answers.set('offline_mode_get', offlineStatus);
    const { result } = renderHook(() => useOfflineWarning());
    await waitFor(() => expect(host.calls.length).toBeGreaterThan(0));
    await waitFor(() => expect(result.current).toBe(expected));
  });

  it('says nothing online, and nothing once the network comes back', async () => {
    const onLine = vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(true);
    const host = installFakeTransport('native', 'login');
    host.answers.set('get_token', () => null);
    host.answers.set('offline_mode_get', status(true, 'user-1'));
    const { result } = renderHook(() => useOfflineWarning());
    await waitFor(() => expect(host.calls.map((call) => call.name)).toContain('get_token'));
    expect(result.current).toBe('none');
    onLine.mockReturnValue(false);
    window.dispatchEvent(new Event('offline'));
    await waitFor(() => expect(result.current).toBe('unlockWithPin'));
    onLine.mockReturnValue(true);
    window.dispatchEvent(new Event('online'));
    await waitFor(() => expect(result.current).toBe('none'));
  });
});
