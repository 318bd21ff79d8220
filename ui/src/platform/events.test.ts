import { afterEach, expect, it } from 'vitest';
import { emit, listen } from './events';
import { installFakeTransport } from './fake-transport.test-helper';
import { setTransportForTesting } from './transport';

afterEach(() => setTransportForTesting(undefined));

it('delivers host events to the listeners of that event until they stop', async () => {
  const host = installFakeTransport();
  host.answers.set('shell.event.emit', () => null);
  const received: unknown[] = [];
  const stop = listen('oauth-callback', (payload) => received.push(payload));
  listen('auth-success', () => received.push('other'));

  host.send('oauth-callback', 'velkorainkarn://auth?code=1');
  stop();
  host.send('oauth-callback', 'velkorainkarn://auth?code=2');
  expect(received).toEqual(['velkorainkarn://auth?code=1']);

  await emit('auth-success');
  expect(host.calls.at(-1)).toEqual({ name: 'shell.event.emit', args: { event: 'auth-success', payload: null } });
});
