// The world screens' state: which road each change takes, what a book's
// local copy is sent, and what stays on the screen when a call fails or is
// refused.
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { BookContext } from '../book/BookContext';
import { bookOf } from '../layout/barsFrame.test-helper';
import { OfflineModeContext, initialOfflineMode } from '../offline/OfflineModeContext';
import { SessionContext } from '../session/SessionContext';
import { OperationQueue, SyncedBooksContext, SyncedSeriesContext } from '../sync/SyncContexts';
import { useWorlds } from './useWorlds';

const api = vi.hoisted(() => ({ apiGet: vi.fn(), apiPost: vi.fn(), apiPut: vi.fn(), apiPatch: vi.fn(), apiDelete: vi.fn(), apiUpload: vi.fn() }));
vi.mock('../api', () => api);
const invoke = vi.hoisted(() => ({ invokeCommand: vi.fn() }));
vi.mock('../commands/invokeCommand', () => invoke);

const sheet = (id: string, name: string, extra: Record<string, unknown> = {}) => ({
  id, name, history: '', politics: '', economy: '', religion: '', languages: '', laws: [], biomes: [], issues: [],
  customs: [], kingdoms: [], climate: [], resources: [], wildlife: [], arts: [], ethnicGroups: [], socialClasses: [],
  importantCharacters: [], ...extra,
});
const rule = { id: 'e1', name: 'Rule', description: '' };

interface Setup {
  entity?: 'book' | 'series';
  localBook?: boolean;
  copies?: string[];
  seriesId?: string | null;
}

async function mount({ entity = 'book', localBook = false, copies = [], seriesId = null }: Setup) {
  const alerts = { errorMessage: vi.fn(), successMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };
  const addToQueue = vi.fn(() => true);
  const summary = (id: string) => ({ id }) as never;
  const wrapper = ({ children }: { children: ReactNode }) => (
    <AlertContext.Provider value={alerts}>
      <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
        <OfflineModeContext.Provider value={{ offlineMode: initialOfflineMode(), setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => false }}>
          <BookContext.Provider value={{ book: bookOf({ localBook, seriesId }), setBook: () => {} }}>
            <OperationQueue.Provider value={{ queue: [], setQueue: () => {}, addToQueue, isProcessing: false }}>
              <SyncedBooksContext.Provider value={{ localSyncedBooks: copies.map(summary), localOnlyBooks: [] } as never}>
                <SyncedSeriesContext.Provider value={{ localSyncedSeries: [], localOnlySeries: [] } as never}>{children}</SyncedSeriesContext.Provider>
              </SyncedBooksContext.Provider>
            </OperationQueue.Provider>
          </BookContext.Provider>
        </OfflineModeContext.Provider>
      </SessionContext.Provider>
    </AlertContext.Provider>
  );
  const hook = renderHook(() => useWorlds(entity, entity === 'series' ? 's1' : 'b1'), { wrapper });
  await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
  return { hook, alerts, addToQueue };
}

const run = async (work: () => Promise<unknown>) => {
  await act(async () => {
    await work();
  });
};

beforeEach(() => {
  vi.clearAllMocks();
  const listed = { worlds: [sheet('w1', 'Aerth', { laws: [rule] })], enabled: true };
  invoke.invokeCommand.mockImplementation(async (command: string) => (command === 'get_worlds' ? listed : 'local-id'));
  api.apiGet.mockImplementation(async (path: string) => (path === 'book/worlds' ? listed : [sheet('sw1', 'Saga')]));
  api.apiPost.mockResolvedValue('server-id');
  api.apiPatch.mockResolvedValue(true);
  api.apiDelete.mockResolvedValue(true);
});

describe('world changes on a server book with a local copy', () => {
  it('queues an element addition with the id the server gave it, and nothing when none came back', async () => {
    const { hook, addToQueue } = await mount({ copies: ['b1'] });
    await run(() => hook.result.current.addElement('arts', 'Arts', 'Song'));
    expect(api.apiPost).toHaveBeenCalledWith('book/world/element/add', { elementType: 'arts', worldId: 'w1', elementName: 'Song' }, 'tok', 'fr');
    expect(addToQueue).toHaveBeenCalledWith('add_world_element', { worldId: 'w1', elementName: 'Song', elementType: 'arts', id: 'server-id' });
    expect(hook.result.current.worlds[0].arts).toEqual([{ id: 'server-id', name: 'Song', description: '' }]);

    api.apiPost.mockResolvedValueOnce('');
    addToQueue.mockClear();
    await run(() => hook.result.current.addElement('arts', 'Arts', 'Dance'));
    expect(addToQueue).not.toHaveBeenCalled();
    expect(hook.result.current.worlds[0].arts).toHaveLength(1);
  });

  it('queues a new world under the server id, so the elements queued after it find it', async () => {
    const { hook, addToQueue } = await mount({ copies: ['b1'] });
    act(() => hook.result.current.setNewWorldName('Nova'));
    await run(() => hook.result.current.addNewWorld());
    expect(addToQueue).toHaveBeenCalledWith('add_world', { bookId: 'b1', worldName: 'Nova', id: 'server-id' });
    expect(hook.result.current.viewMode).toBe('edit');
    expect(hook.result.current.selectedWorld?.name).toBe('Nova');
  });

  it.each([
    { name: 'answered false', answer: false },
    { name: 'refused', answer: new Error('Nope.') },
  ])('keeps an element whose removal was $name', async ({ answer }) => {
    const { hook, alerts, addToQueue } = await mount({ copies: ['b1'] });
    if (answer instanceof Error) api.apiDelete.mockRejectedValueOnce(answer);
    else api.apiDelete.mockResolvedValueOnce(answer);
    await run(() => hook.result.current.removeElement('laws', 0));
    expect(hook.result.current.worlds[0].laws).toEqual([rule]);
    expect(alerts.errorMessage).toHaveBeenCalledWith(answer instanceof Error ? 'Nope.' : 'Erreur inconnu.');
    expect(addToQueue).not.toHaveBeenCalled();
  });

  it('removes an element the server removed, queuing the same second', async () => {
    const { hook, addToQueue } = await mount({ copies: ['b1'] });
    await run(() => hook.result.current.removeElement('laws', 0));
    expect(hook.result.current.worlds[0].laws).toEqual([]);
    const queued = (addToQueue.mock.calls[0] as unknown[])[1] as { deletedAt: number };
    expect(addToQueue).toHaveBeenCalledWith('remove_world_element', { elementId: 'e1', bookId: 'b1', deletedAt: queued.deletedAt });
    expect(api.apiDelete).toHaveBeenCalledWith('book/world/element/delete', { elementId: 'e1', deletedAt: queued.deletedAt }, 'tok', 'fr', queued.deletedAt);
    expect(Math.abs(queued.deletedAt - Date.now() / 1000)).toBeLessThan(60);
  });
});

describe('export and series mode', () => {
  it("links a local book's world to its new series world through the local command", async () => {
    const { hook, alerts } = await mount({ localBook: true, seriesId: 's1' });
    invoke.invokeCommand.mockResolvedValueOnce(true);
    await run(() => hook.result.current.exportToSeries());
    expect(api.apiPost).toHaveBeenCalledWith('series/world/add', { seriesId: 's1', world: { name: 'Aerth', history: null, politics: null, economy: null, religion: null, languages: null } }, 'tok', 'fr');
    expect(invoke.invokeCommand).toHaveBeenLastCalledWith('update_world', { data: { world: expect.objectContaining({ id: 'w1', seriesWorldId: 'server-id' }) } });
    expect(api.apiPost).not.toHaveBeenCalledWith('book/world/update', expect.anything(), 'tok', 'fr');
    expect(hook.result.current.worlds[0].seriesWorldId).toBe('server-id');
    expect(alerts.successMessage).toHaveBeenCalledWith('Monde exporté vers la série avec succès.');
  });

  it('saves a series world as its name and texts, and adds elements by section number', async () => {
    const { hook } = await mount({ entity: 'series' });
    expect(api.apiGet).toHaveBeenCalledWith('series/world/list', 'tok', 'fr', { seriesid: 's1' });
    act(() => hook.result.current.enterDetailMode('sw1'));
    act(() => hook.result.current.updateWorldField('history', 'Long ago.'));
    await run(() => hook.result.current.saveWorld());
    expect(api.apiPatch).toHaveBeenCalledWith('series/world/update', {
      worldId: 'sw1', name: 'Saga', history: 'Long ago.', politics: '', economy: '', religion: '', languages: '',
    }, 'tok', 'fr');
    await run(() => hook.result.current.addElement('importantCharacters', 'Personnages importants', 'King'));
    expect(api.apiPost).toHaveBeenCalledWith('series/world/element/add', { worldId: 'sw1', elementType: 11, name: 'King' }, 'tok', 'fr');
    expect(invoke.invokeCommand).not.toHaveBeenCalled();
  });

  it('refuses a blank world name and a blank element name without a call', async () => {
    const { hook, alerts } = await mount({});
    act(() => hook.result.current.setNewWorldName('   '));
    await run(() => hook.result.current.addNewWorld());
    await run(() => hook.result.current.addElement('laws', 'Lois', ' '));
    expect(alerts.errorMessage.mock.calls).toEqual([['Veuillez entrer un nom pour le nouveau monde.'], ['Le champ Lois est vide.']]);
    expect(api.apiPost).not.toHaveBeenCalled();
  });
});
