import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

import { installFakeTransport } from '../platform/fake-transport.test-helper';
import { PageWithoutKeyError } from '../platform/serve-transport';
import { setTransportForTesting } from '../platform/transport';
import { page } from '../shell/page';
import { MigrationGate } from './MigrationGate';

afterEach(() => {
  setTransportForTesting(undefined);
  vi.restoreAllMocks();
});

async function mount(...answers: unknown[]) {
  return mountIn('main', ...answers);
}

async function mountIn(windowLabel: string, ...answers: unknown[]) {
  const host = installFakeTransport('native', windowLabel);
  host.answers.set('auto_migrate_electron', () => {
    const next = answers.shift();
    return next instanceof Error ? Promise.reject(next.message) : next;
  });
  const reload = vi.spyOn(page, 'reload').mockImplementation(() => {});
  await act(async () => void render(<MigrationGate>inside</MigrationGate>));
  return { host, reload, asked: () => host.calls.filter((call) => call.name === 'auto_migrate_electron').length };
}

describe('MigrationGate', () => {
  it('shows the window when there is nothing to take over', async () => {
    const { reload } = await mount({ migrated: false, error: null });
    expect(screen.getByText('inside')).toBeTruthy();
    expect(reload).not.toHaveBeenCalled();
  });

  it('starts the page again when data was taken over', async () => {
    const { reload } = await mount({ migrated: true, error: null });
    expect(reload).toHaveBeenCalledTimes(1);
    expect(screen.queryByText('inside')).toBeNull();
  });

  it.each([
    ['an error answer', { migrated: false, error: 'disk full' }],
    ['a refused call', new Error('down')],
  ])('after %s offers to retry, then to go on without a further call', async (_, failure) => {
    const gate = await mount(failure, failure);
    expect(screen.getByText('La migration automatique a échoué')).toBeTruthy();
    await act(async () => void fireEvent.click(screen.getByRole('button', { name: 'Réessayer' })));
    expect(gate.asked()).toBe(2);
    await act(async () => void fireEvent.click(screen.getByRole('button', { name: 'Continuer sans migrer' })));
    expect(screen.getByText('inside')).toBeTruthy();
    expect(gate.asked()).toBe(2);
  });

  it('tells a page opened without the per-launch key to open the printed address, with nothing to retry', async () => {
    const host = installFakeTransport('serve', 'main');
    host.answers.set('auto_migrate_electron', () => Promise.reject(new PageWithoutKeyError()));
    await act(async () => void render(<MigrationGate>inside</MigrationGate>));
    expect(screen.getByRole('alert').textContent).toContain("Ouvrez l'adresse affichée par le programme");
    expect(screen.queryByText('La migration automatique a échoué')).toBeNull();
    expect(screen.queryAllByRole('button')).toEqual([]);
  });

  describe('palette while the gate shows', () => {
    afterEach(() => {
      document.cookie = 'theme=; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/';
      document.documentElement.removeAttribute('data-theme');
    });

    it.each([
      { window: 'main', cookie: 'light', shown: 'light' },
      { window: 'main', cookie: 'dark', shown: 'dark' },
      { window: 'main', cookie: 'sepia', shown: 'dark' },
      { window: 'main', cookie: null, shown: 'dark' },
      { window: 'login', cookie: 'light', shown: null },
    ])('$window window, theme cookie $cookie: $shown', async ({ window, cookie, shown }) => {
      if (cookie !== null) document.cookie = `theme=${cookie}; path=/`;
      await mountIn(window, new Error('down'));
      expect(screen.getByText('La migration automatique a échoué')).toBeTruthy();
      expect(document.documentElement.getAttribute('data-theme')).toBe(shown);
    });
  });
});
