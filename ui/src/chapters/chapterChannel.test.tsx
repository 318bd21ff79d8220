// What the chapter channel queues for a book's synchronised local copy.
import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

import { BookContext } from '../book/BookContext';
import { bookOf } from '../layout/barsFrame.test-helper';
import { OfflineModeContext, initialOfflineMode } from '../offline/OfflineModeContext';
import { SessionContext } from '../session/SessionContext';
import { OperationQueue, SyncedBooksContext, SyncedSeriesContext } from '../sync/SyncContexts';
import { useChapterChannel } from './useChapterChannel';

const api = vi.hoisted(() => ({ apiGet: vi.fn(), apiPost: vi.fn(), apiDelete: vi.fn(async () => true) }));
vi.mock('../api', () => api);
const commands = vi.hoisted(() => ({
  addChapter: vi.fn(), getChapters: vi.fn(), getCompanionContent: vi.fn(), getLastChapter: vi.fn(),
  getWholeChapter: vi.fn(), removeChapter: vi.fn(), saveChapterContent: vi.fn(), updateChapter: vi.fn(),
}));
vi.mock('../commands', () => commands);

function wrapperOf(copies: string[], addToQueue: (channel: string, data: unknown) => void) {
  const summary = (id: string) => ({ id }) as never;
  return ({ children }: { children: ReactNode }) => (
    <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
      <OfflineModeContext.Provider value={{ offlineMode: initialOfflineMode(), setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => false }}>
        <BookContext.Provider value={{ book: bookOf(), setBook: () => {} }}>
          <OperationQueue.Provider value={{ queue: [], setQueue: () => {}, addToQueue, isProcessing: false }}>
            <SyncedBooksContext.Provider value={{ localSyncedBooks: copies.map(summary) } as never}>
              <SyncedSeriesContext.Provider value={{ localSyncedSeries: [], localOnlySeries: [] } as never}>{children}</SyncedSeriesContext.Provider>
            </SyncedBooksContext.Provider>
          </OperationQueue.Provider>
        </BookContext.Provider>
      </OfflineModeContext.Provider>
    </SessionContext.Provider>
  );
}

beforeEach(() => vi.clearAllMocks());

// The roads and the queued record of a creation are the chapter list's
// tests; these are the answers that must queue nothing.
describe('adding a chapter to a server book with a local copy', () => {
  it('queues nothing when the server answered no id: the copy would get a chapter of its own', async () => {
    api.apiPost.mockResolvedValueOnce(null);
    const addToQueue = vi.fn();
    const { result } = renderHook(() => useChapterChannel(), { wrapper: wrapperOf(['b1'], addToQueue) });
    await act(async () => expect(await result.current.addChapter('Le port', 3)).toBeNull());
    expect(addToQueue).not.toHaveBeenCalled();
  });

  it('queues nothing when the server request fails', async () => {
    api.apiPost.mockRejectedValueOnce(new Error('Service en panne.'));
    const addToQueue = vi.fn();
    const { result } = renderHook(() => useChapterChannel(), { wrapper: wrapperOf(['b1'], addToQueue) });
    await expect(result.current.addChapter('Le port', 3)).rejects.toThrow('Service en panne.');
    expect(addToQueue).not.toHaveBeenCalled();
  });
});
