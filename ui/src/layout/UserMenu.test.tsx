import { fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

import { installFakeTransport } from '../platform/fake-transport.test-helper';
import { setTransportForTesting } from '../platform/transport';
import { SessionContext, signedOut, type Session } from '../session/SessionContext';
import { UserMenu } from './UserMenu';

afterEach(() => setTransportForTesting(undefined));

function mount(session: Session) {
  return render(
    <SessionContext.Provider value={{ session, setSession: () => {} }}>
      <UserMenu />
    </SessionContext.Provider>,
  );
}

it('without a user opens the sign-in window instead of loading the sign-in page in this one', async () => {
  const host = installFakeTransport('native', 'main');
  host.answers.set('shell.window.list', () => ['main']);
  host.answers.set('shell.window.create', () => null);
  host.answers.set('shell.window.hide', () => null);
  const before = window.location.href;
  mount(signedOut);
  fireEvent.click(screen.getByRole('button'));
  await vi.waitFor(() => expect(host.calls.map((call) => call.name)).toEqual(['shell.window.list', 'shell.window.create', 'shell.window.hide']));
  expect(host.calls[1].args).toMatchObject({ label: 'login', url: '/login/login/' });
  expect(window.location.href).toBe(before);
});

it('with a user shows the initial and opens the menu with the name and e-mail', () => {
  mount({ isConnected: true, accessToken: 't', user: { id: 'u1', username: 'ana', email: 'ana@example.test' } });
  const button = screen.getByRole('button', { name: 'ana' });
  expect(button.textContent).toBe('A');
  fireEvent.click(button);
  expect(screen.getByRole('menu').textContent).toContain('ana@example.test');
  fireEvent.mouseDown(document.body);
  expect(screen.queryByRole('menu')).toBeNull();
});
