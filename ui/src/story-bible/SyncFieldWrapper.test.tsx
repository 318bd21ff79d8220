import { act, fireEvent, render, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { BookContext } from '../book/BookContext';
import { bookOf } from '../layout/barsFrame.test-helper';
import { OfflineModeContext, initialOfflineMode } from '../offline/OfflineModeContext';
import { SessionContext } from '../session/SessionContext';
import { OperationQueue, SyncedBooksContext, type SyncedBooksState } from '../sync/SyncContexts';
import { newBookSummary } from '../home/newBook';
import { SyncFieldWrapper } from './SyncFieldWrapper';

const api = vi.hoisted(() => ({ apiPost: vi.fn() }));
vi.mock('../api', () => api);
const invoke = vi.hoisted(() => ({ invokeCommand: vi.fn() }));
vi.mock('../commands/invokeCommand', () => invoke);

const addToQueue = vi.fn(() => true);
const queue = { queue: [], setQueue: () => {}, addToQueue, isProcessing: false };
// the open book b1 has a local synchronised copy
const synced = { localSyncedBooks: [newBookSummary('b1', 'Les Marées', '')] } as unknown as SyncedBooksState;

const alerts = { successMessage: vi.fn(), errorMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };

function Host({ offline = false, localBook = false, children }: { offline?: boolean; localBook?: boolean; children: ReactNode }) {
  return (
    <AlertContext.Provider value={alerts}>
      <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
        <OfflineModeContext.Provider value={{ offlineMode: initialOfflineMode(), setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => offline }}>
          <OperationQueue.Provider value={queue}>
            <SyncedBooksContext.Provider value={synced}>
              <BookContext.Provider value={{ book: bookOf({ localBook }), setBook: () => {} }}>{children}</BookContext.Provider>
            </SyncedBooksContext.Provider>
          </OperationQueue.Provider>
        </OfflineModeContext.Provider>
      </SessionContext.Provider>
    </AlertContext.Provider>
  );
}

function mount({ linked = true, seriesValue = 'Ana', currentValue = 'Anna', offline = false, localBook = false } = {}) {
  const onDownload = vi.fn();
  const onSyncComplete = vi.fn();
  render(
    <Host offline={offline} localBook={localBook}>
      <SyncFieldWrapper
        seriesElementId={linked ? 'sw1' : ''}
        seriesValue={seriesValue}
        currentValue={currentValue}
        bookElementId="w1"
        field="history"
        elementType="world"
        onDownload={onDownload}
        onSyncComplete={onSyncComplete}
      >
        <input aria-label="champ" />
      </SyncFieldWrapper>
    </Host>,
  );
  const pull = () => screen.queryByRole('button', { name: 'Récupérer depuis la série' }) as HTMLButtonElement | null;
  const push = () => screen.queryByRole('button', { name: 'Envoyer vers la série' }) as HTMLButtonElement | null;
  return { onDownload, onSyncComplete, pull, push };
}

beforeEach(() => {
  vi.clearAllMocks();
});

describe('SyncFieldWrapper', () => {
  it('shows the field alone when the record has no series link', () => {
    const { pull, push } = mount({ linked: false });
    expect(screen.getByRole('textbox', { name: 'champ' })).toBeTruthy();
    expect([pull(), push()]).toEqual([null, null]);
  });

  it.each([
    { seriesValue: 'Anna', enabled: false },
    { seriesValue: 'Anna ', enabled: true },
  ])('series value $seriesValue against Anna: buttons enabled $enabled', ({ seriesValue, enabled }) => {
    const { pull, push, onDownload } = mount({ seriesValue });
    expect([pull()!.disabled, push()!.disabled]).toEqual([!enabled, !enabled]);
    fireEvent.click(pull()!);
    expect(onDownload).toHaveBeenCalledTimes(enabled ? 1 : 0);
  });

  it.each([
    { name: 'a server book: the web service', offline: false, localBook: false, http: true },
    { name: 'a local-only book: the local command, never the web service', offline: false, localBook: true, http: false },
    { name: 'offline: the local command', offline: true, localBook: false, http: false },
  ])('pushes the value on screen to $name; the server push is queued once for the local copy', async ({ offline, localBook, http }) => {
    (http ? api.apiPost : invoke.invokeCommand).mockResolvedValueOnce({ success: true, updatedCount: 3 });
    const { push, onSyncComplete } = mount({ offline, localBook });
    await act(async () => fireEvent.click(push()!));
    if (http) expect(api.apiPost).toHaveBeenCalledWith('series/propagate', { type: 'world', bookElementId: 'w1', field: 'history', value: 'Anna' }, 'tok', 'fr');
    else expect(invoke.invokeCommand).toHaveBeenCalledWith('series_sync_upload', { data: { type: 'world', bookElementId: 'w1', field: 'history', value: 'Anna' } });
    expect(http ? invoke.invokeCommand : api.apiPost).not.toHaveBeenCalled();
    if (http) expect(addToQueue).toHaveBeenCalledExactlyOnceWith('series_sync_upload', { type: 'world', bookElementId: 'w1', field: 'history', value: 'Anna' });
    else expect(addToQueue).not.toHaveBeenCalled();
    expect(alerts.successMessage).toHaveBeenCalledWith('3 élément(s) mis à jour avec succès.');
    expect(onSyncComplete).toHaveBeenCalledTimes(1);
  });

  it('shows nothing and calls nothing after a push the series refused; a failure shows its message', async () => {
    api.apiPost.mockResolvedValueOnce({ success: false, updatedCount: 0 });
    const { push, onSyncComplete } = mount();
    await act(async () => fireEvent.click(push()!));
    expect([alerts.successMessage.mock.calls.length, alerts.errorMessage.mock.calls.length, onSyncComplete.mock.calls.length]).toEqual([0, 0, 0]);
    api.apiPost.mockRejectedValueOnce(new Error('Série introuvable'));
    await act(async () => fireEvent.click(push()!));
    expect(alerts.errorMessage).toHaveBeenCalledWith('Série introuvable');
    // a push that threw queues nothing
    expect(addToQueue).toHaveBeenCalledTimes(1);
    expect(push()!.disabled).toBe(false);
  });
});
