// Which road each story action takes, and what a book's local copy is sent.
import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

import { BookContext } from '../book/BookContext';
import { bookOf } from '../layout/barsFrame.test-helper';
import { OfflineModeContext, initialOfflineMode } from '../offline/OfflineModeContext';
import { SessionContext } from '../session/SessionContext';
import type { AddToQueue } from '../sync/changeQueue';
import { OperationQueue, SyncedBooksContext, SyncedSeriesContext } from '../sync/SyncContexts';
import { useStoryChannel, type StoryAction } from './storyChannel';

const api = vi.hoisted(() => ({ apiGet: vi.fn(), apiPost: vi.fn(), apiPut: vi.fn(), apiPatch: vi.fn(), apiDelete: vi.fn(), apiUpload: vi.fn() }));
vi.mock('../api', () => api);
const invoke = vi.hoisted(() => ({ invokeCommand: vi.fn() }));
vi.mock('../commands/invokeCommand', () => invoke);

function wrapperOf({ offline = false, localBook = false, copies = [] as string[] }, addToQueue: AddToQueue) {
  const summary = (id: string) => ({ id }) as never;
  return ({ children }: { children: ReactNode }) => (
    <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
      <OfflineModeContext.Provider value={{ offlineMode: initialOfflineMode(), setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => offline }}>
        <BookContext.Provider value={{ book: bookOf({ localBook }), setBook: () => {} }}>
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

const addPlotPoint: StoryAction = {
  command: 'add_plot_point',
  data: { bookId: 'b1', name: 'Twist', incidentId: '' },
  server: { method: 'POST', path: 'book/plot/new', body: { bookId: 'b1', name: 'Twist', incidentId: '' } },
  queued: { data: { bookId: 'b1', name: 'Twist', incidentId: '' }, idKey: 'plotId' },
};
const removePlotPoint: StoryAction = {
  command: 'remove_plot_point',
  data: { plotId: 'p1', bookId: 'b1', deletedAt: 1_700_000_000 },
  server: { method: 'DELETE', path: 'book/plot/remove', body: { plotId: 'p1', bookId: 'b1' } },
  queued: { data: { plotId: 'p1', bookId: 'b1', deletedAt: 1_700_000_000 } },
};
const load: StoryAction = { command: 'get_book_story', data: { bookId: 'b1' }, server: { method: 'GET', path: 'book/story', query: { bookid: 'b1' } } };

async function send(setup: Parameters<typeof wrapperOf>[0], action: StoryAction) {
  const addToQueue = vi.fn(() => true);
  const { result } = renderHook(() => useStoryChannel(), { wrapper: wrapperOf(setup, addToQueue) });
  let answer: unknown;
  await act(async () => {
    answer = await result.current(action);
  });
  return { answer, addToQueue };
}

beforeEach(() => {
  vi.clearAllMocks();
  invoke.invokeCommand.mockResolvedValue('local-id');
  api.apiPost.mockResolvedValue('server-id');
  api.apiDelete.mockResolvedValue(true);
  api.apiGet.mockResolvedValue({ acts: [], issues: [], mainChapter: [] });
});

describe('the story channel', () => {
  it.each([
    { name: 'offline: the local command, nothing queued', setup: { offline: true, copies: ['b1'] } },
    { name: 'a local book online: the local command, nothing queued', setup: { localBook: true, copies: ['b1'] } },
  ])('$name', async ({ setup }) => {
    const { answer, addToQueue } = await send(setup, addPlotPoint);
    expect(answer).toBe('local-id');
    expect(invoke.invokeCommand).toHaveBeenCalledWith('add_plot_point', { data: addPlotPoint.data });
    expect(api.apiPost).not.toHaveBeenCalled();
    expect(addToQueue).not.toHaveBeenCalled();
  });

  it('a server book without a local copy: the server alone', async () => {
    const { answer, addToQueue } = await send({ copies: ['other'] }, addPlotPoint);
    expect(answer).toBe('server-id');
    expect(api.apiPost).toHaveBeenCalledWith('book/plot/new', addPlotPoint.server.body, 'tok', 'fr');
    expect(invoke.invokeCommand).not.toHaveBeenCalled();
    expect(addToQueue).not.toHaveBeenCalled();
  });

  it('a server book with a local copy: an addition is queued with the id the server answered', async () => {
    const { addToQueue } = await send({ copies: ['b1'] }, addPlotPoint);
    expect(addToQueue).toHaveBeenCalledWith('add_plot_point', { bookId: 'b1', name: 'Twist', incidentId: '', plotId: 'server-id' });
  });

  it('an addition the server answers without an id is not queued', async () => {
    api.apiPost.mockResolvedValueOnce('');
    const { addToQueue } = await send({ copies: ['b1'] }, addPlotPoint);
    expect(addToQueue).not.toHaveBeenCalled();
  });

  it('a removal is queued with its deletion time; a read never is', async () => {
    const { addToQueue } = await send({ copies: ['b1'] }, removePlotPoint);
    expect(api.apiDelete).toHaveBeenCalledWith('book/plot/remove', { plotId: 'p1', bookId: 'b1' }, 'tok', 'fr', undefined);
    expect(addToQueue).toHaveBeenCalledWith('remove_plot_point', removePlotPoint.queued?.data);
    const read = await send({ copies: ['b1'] }, load);
    expect(api.apiGet).toHaveBeenCalledWith('book/story', 'tok', 'fr', { bookid: 'b1' });
    expect(read.addToQueue).not.toHaveBeenCalled();
  });

  it('queues nothing when the server request fails', async () => {
    api.apiPost.mockRejectedValueOnce(new Error('Service en panne.'));
    const addToQueue = vi.fn(() => true);
    const { result } = renderHook(() => useStoryChannel(), { wrapper: wrapperOf({ copies: ['b1'] }, addToQueue) });
    await expect(result.current(addPlotPoint)).rejects.toThrow('Service en panne.');
    expect(addToQueue).not.toHaveBeenCalled();
  });
});
