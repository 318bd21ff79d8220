import { fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

import { installFakeTransport } from '../platform/fake-transport.test-helper';
import { setTransportForTesting } from '../platform/transport';
import { page } from '../shell/page';
import { LoadingScreen } from './LoadingScreen';

afterEach(() => setTransportForTesting(undefined));

it('shows the logo and the loading text while start-up runs', () => {
  render(<LoadingScreen />);
  expect(screen.getByAltText('Velkora Logo').getAttribute('src')).toBe('/logo.png');
  expect(screen.getByRole('status').textContent).toBe('Chargement en cours...');
  expect(screen.queryByRole('button')).toBeNull();
});

it('offers to try again or to sign in anew when start-up cannot go on', async () => {
  const host = installFakeTransport('native', 'main');
  for (const name of ['remove_token', 'shell.window.create', 'shell.window.hide']) host.answers.set(name, () => null);
  host.answers.set('shell.window.list', () => ['main']);
  const reload = vi.fn();
  page.reload = reload;
  render(<LoadingScreen startupError="Keyring error: locked" />);
  expect(screen.getByRole('alert').textContent).toContain('Keyring error: locked');

  fireEvent.click(screen.getByRole('button', { name: 'Réessayer' }));
  expect(reload).toHaveBeenCalledOnce();

  fireEvent.click(screen.getByRole('button', { name: 'Se reconnecter' }));
  await vi.waitFor(() => expect(host.calls.map((call) => call.name)).toEqual(['remove_token', 'shell.window.list', 'shell.window.create', 'shell.window.hide']));
});
