import { act, render, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import type { SyncedBookFull } from '../commands/records/sync';
import { newBookSummary } from '../home/newBook';
import { OfflineModeContext, initialOfflineMode } from '../offline/OfflineModeContext';
import { SessionContext } from '../session/SessionContext';
import { AutoSync } from './AutoSync';
import { SyncedBooksContext, SyncedSeriesContext, useSyncedBooks } from './SyncContexts';
import { useBookSync } from './useBookSync';
import { useSyncedLists } from './useSyncedLists';

const api = vi.hoisted(() => ({ apiGet: vi.fn(), apiPost: vi.fn(), apiPatch: vi.fn(), apiPut: vi.fn(), apiDelete: vi.fn(), apiUpload: vi.fn() }));
vi.mock('../api', () => api);
const commands = vi.hoisted(() => ({
  uploadBookToServer: vi.fn(), syncSaveBook: vi.fn(), syncBookToClient: vi.fn(), syncBookToServer: vi.fn(),
  getTombstonesSince: vi.fn(async () => []), applyBookTombstones: vi.fn(), applySeriesTombstones: vi.fn(),
  getSyncedBooks: vi.fn(), getSyncedSeries: vi.fn(async () => []), uploadSeriesToServer: vi.fn(), syncSaveSeries: vi.fn(),
  syncSeriesToClient: vi.fn(), syncSeriesToServer: vi.fn(),
}));
vi.mock('../commands/sync', () => commands);
const local = vi.hoisted(() => ({ readLocalBookSummaries: vi.fn(), readLocalSeriesSummaries: vi.fn(async () => []) }));
vi.mock('./localSummaries', () => local);
// every road of the back end is there
vi.mock('./syncRoads', () => ({
  syncRoads: new Proxy({}, { get: () => true }),
}));

const alerts = { successMessage: vi.fn(), errorMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };
let offline = false;

function Host({ children, start = {} }: { children: ReactNode; start?: { server?: SyncedBookFull[]; local?: SyncedBookFull[] } }) {
  const synced = useSyncedLists();
  const seeded = synced.books;
  // the summaries a test starts from, set once
  if (start.server && seeded.serverSyncedBooks.length === 0 && start.server.length > 0) seeded.setServerSyncedBooks(start.server);
  if (start.local && seeded.localSyncedBooks.length === 0 && start.local.length > 0) seeded.setLocalSyncedBooks(start.local);
  return (
    <AlertContext.Provider value={alerts}>
      <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
        <OfflineModeContext.Provider
          value={{ offlineMode: { ...initialOfflineMode(), isDatabaseInitialized: true }, setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => offline }}
        >
          <SyncedBooksContext.Provider value={synced.books}>
            <SyncedSeriesContext.Provider value={synced.series}>{children}</SyncedSeriesContext.Provider>
          </SyncedBooksContext.Provider>
        </OfflineModeContext.Provider>
      </SessionContext.Provider>
    </AlertContext.Provider>
  );
}

const summary = (id: string, chapterAt?: number) =>
  ({ ...newBookSummary(id, id, null, 10_000), lastUpdate: 10, chapters: chapterAt ? [{ id: `${id}-c`, lastUpdate: chapterAt, contents: [], info: null }] : [] }) as unknown as SyncedBookFull;

function mount(start: { server?: SyncedBookFull[]; local?: SyncedBookFull[] }) {
  return renderHook(() => ({ sync: useBookSync(), lists: useSyncedBooks() }), { wrapper: ({ children }) => <Host start={start}>{children}</Host> });
}

beforeEach(() => {
  vi.clearAllMocks();
  offline = false;
  window.localStorage.clear();
});

describe('the whole upload and download of a book', () => {
  it('uploads a local-only book, which then stands once on each side', async () => {
    commands.uploadBookToServer.mockResolvedValueOnce({ velkBooks: [{ book_id: 'a' }] });
    api.apiPost.mockResolvedValueOnce(true);
    const { result } = mount({ local: [summary('a')] });
    await waitFor(() => expect(result.current.lists.localOnlyBooks.map((book) => book.id)).toEqual(['a']));
    let answer = false;
    await act(async () => { answer = await result.current.sync.upload('a'); });
    expect(answer).toBe(true);
    expect(api.apiPost).toHaveBeenCalledWith('book/sync/upload', { book: { velkBooks: [{ book_id: 'a' }] } }, 'tok', 'fr');
    expect([result.current.lists.localSyncedBooks.map((book) => book.id), result.current.lists.serverSyncedBooks.map((book) => book.id)]).toEqual([['a'], ['a']]);
    expect(result.current.lists.localOnlyBooks).toEqual([]);
  });

  it('still sends a book its stale badge names, leaving the lists as they were', async () => {
    commands.uploadBookToServer.mockResolvedValueOnce({ velkBooks: [] });
    api.apiPost.mockResolvedValueOnce(true);
    const { result } = mount({ server: [summary('s')] });
    await act(async () => { await result.current.sync.upload('gone'); });
    expect(api.apiPost).toHaveBeenCalledOnce();
    expect(result.current.lists.localSyncedBooks).toEqual([]);
  });

  it('shows the download error for an empty answer without storing anything', async () => {
    api.apiGet.mockResolvedValueOnce(null);
    const { result } = mount({ server: [summary('s')] });
    let answer = true;
    await act(async () => { answer = await result.current.sync.download('s'); });
    expect(answer).toBe(false);
    expect(commands.syncSaveBook).not.toHaveBeenCalled();
    expect(alerts.errorMessage).toHaveBeenCalledWith('Le téléchargement du livre depuis le serveur a échoué.');
  });

  it('answers false offline, showing and sending nothing', async () => {
    offline = true;
    const { result } = mount({ local: [summary('a')] });
    for (const action of [result.current.sync.upload, result.current.sync.download, result.current.sync.syncFromServer, result.current.sync.syncToServer]) {
      await act(async () => expect(await action('a')).toBe(false));
    }
    expect([api.apiPost.mock.calls.length, api.apiGet.mock.calls.length, alerts.errorMessage.mock.calls.length]).toEqual([0, 0, 0]);
  });
});

describe('the passes of a book kept on both sides', () => {
  it('brings the server\'s newer records here, and keeps a book whose records were refused in its list', async () => {
    const { result } = mount({ server: [summary('a', 20), summary('b', 20)], local: [summary('a', 10), summary('b', 10)] });
    await waitFor(() => expect(result.current.lists.booksToSyncFromServer.map((compare) => compare.id)).toEqual(['a', 'b']));
    api.apiPost.mockImplementation(async (_path: string, body: { bookToSync: { id: string } }) => ({ velkBooks: [{ book_id: body.bookToSync.id }] }));
    commands.syncBookToClient.mockResolvedValueOnce(true).mockResolvedValueOnce(false);
    await act(async () => { await result.current.sync.syncAllFromServer(); });
    expect(api.apiPost.mock.calls.map((call) => [call[0], (call[1] as { bookToSync: { chapters: string[] } }).bookToSync.chapters])).toEqual([
      ['book/sync/server-to-client', ['a-c']], ['book/sync/server-to-client', ['b-c']],
    ]);
    expect(result.current.lists.booksToSyncFromServer.map((compare) => compare.id)).toEqual(['b']);
    expect(alerts.errorMessage).toHaveBeenCalledWith('La synchronisation du livre depuis le serveur a échoué.');
  });

  it('sends the records newer here; a book not listed is an error', async () => {
    const { result } = mount({ server: [summary('a', 10)], local: [summary('a', 30)] });
    await waitFor(() => expect(result.current.lists.booksToSyncToServer).toHaveLength(1));
    commands.syncBookToServer.mockResolvedValueOnce({ chapters: [{ chapter_id: 'a-c' }] });
    api.apiPatch.mockResolvedValueOnce(true);
    await act(async () => expect(await result.current.sync.syncToServer('a')).toBe(true));
    expect(commands.syncBookToServer).toHaveBeenCalledWith(expect.objectContaining({ id: 'a', chapters: ['a-c'] }));
    expect(api.apiPatch).toHaveBeenCalledWith('book/sync/client-to-server', { book: { chapters: [{ chapter_id: 'a-c' }] } }, 'tok', 'fr');
    expect(result.current.lists.booksToSyncToServer).toEqual([]);
    await act(async () => expect(await result.current.sync.syncToServer('a')).toBe(false));
    expect(alerts.errorMessage).toHaveBeenCalledWith('La synchronisation du livre vers le serveur a échoué.');
  });
});

describe('automatic synchronisation and the stamp of the last contact', () => {
  const serverAnswer = (tombstones: unknown[]) => async (path: string) =>
    path === 'books/synced' ? { books: [summary('a', 20)], tombstones } : { series: [], tombstones: [] };

  it('after a refresh whose deletions settled: the stamp is the second before it started, and the newer records come here', async () => {
    window.localStorage.setItem('lastOnlineTimestamp', '500');
    local.readLocalBookSummaries.mockResolvedValue([summary('a', 10)]);
    api.apiPost.mockImplementation(serverAnswer([{ table_name: 'notes', entity_id: 'n', deleted_at: 9 }]));
    commands.syncBookToClient.mockResolvedValue(true);
    const before = Math.floor(Date.now() / 1000) - 1;
    render(<Host><AutoSync /></Host>);
    await waitFor(() => expect(commands.syncBookToClient).toHaveBeenCalledOnce());
    expect(commands.getTombstonesSince).toHaveBeenCalledWith(500);
    expect(commands.applyBookTombstones).toHaveBeenCalledWith([{ table_name: 'notes', entity_id: 'n', deleted_at: 9 }]);
    const stamp = Number(window.localStorage.getItem('lastOnlineTimestamp'));
    expect(stamp).toBeGreaterThanOrEqual(before);
    expect(stamp).toBeLessThan(Date.now() / 1000);
  });

  it('after a refresh whose deletions could not be carried out: the stamp stays', async () => {
    window.localStorage.setItem('lastOnlineTimestamp', '500');
    local.readLocalBookSummaries.mockResolvedValue([summary('a', 10)]);
    api.apiPost.mockImplementation(serverAnswer([{ table_name: 'notes', entity_id: 'n', deleted_at: 9 }]));
    commands.applyBookTombstones.mockRejectedValueOnce(new Error('base verrouillée'));
    render(<Host><AutoSync /></Host>);
    await waitFor(() => expect(alerts.errorMessage).toHaveBeenCalledWith('base verrouillée'));
    expect(window.localStorage.getItem('lastOnlineTimestamp')).toBe('500');
    expect(local.readLocalBookSummaries).not.toHaveBeenCalled();
  });
});
