// Which road each settings change takes, and when it is queued for the
// book's or series' local copy.
import { act, fireEvent, render, renderHook, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

import { BookContext } from '../book/BookContext';
import { bookOf } from '../layout/barsFrame.test-helper';
import { OfflineModeContext, initialOfflineMode } from '../offline/OfflineModeContext';
import { SessionContext } from '../session/SessionContext';
import { useSeriesCalls } from '../series/useSeriesCalls';
import type { AddToQueue } from '../sync/changeQueue';
import { SyncFieldWrapper } from '../story-bible/SyncFieldWrapper';
import { OperationQueue, SyncedBooksContext, SyncedSeriesContext } from '../sync/SyncContexts';
import { useBookSettingsCalls } from './useBookSettingsCalls';

const api = vi.hoisted(() => ({
  apiGet: vi.fn(), apiPost: vi.fn(async () => true), apiPut: vi.fn(async () => ({ success: true })), apiPatch: vi.fn(async () => true), apiDelete: vi.fn(async () => true),
  apiUpload: vi.fn(),
}));
vi.mock('../api', () => api);
const commands = vi.hoisted(() => ({
  updateBookBasicInfo: vi.fn(async () => true), updateBookToolSetting: vi.fn(async () => true), getGuideline: vi.fn(), updateGuideline: vi.fn(),
  updateSeries: vi.fn(async () => true), deleteSeries: vi.fn(async () => true), getSeriesDetail: vi.fn(), getSeriesBooks: vi.fn(),
  addBookToSeries: vi.fn(), removeBookFromSeries: vi.fn(), reorderSeriesBooks: vi.fn(),
}));
vi.mock('../commands', () => commands);
const invoke = vi.hoisted(() => ({ invokeCommand: vi.fn(async () => ({ success: true, updatedCount: 2 })) }));
vi.mock('../commands/invokeCommand', () => invoke);

interface Setup {
  offline?: boolean;
  localBook?: boolean;
  copies?: string[];
  seriesCopies?: string[];
  localOnlySeries?: string[];
}

function wrapperOf({ offline = false, localBook = false, copies = [], seriesCopies = [], localOnlySeries = [] }: Setup, addToQueue: AddToQueue) {
  const summary = (id: string) => ({ id }) as never;
  return ({ children }: { children: ReactNode }) => (
    <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
      <OfflineModeContext.Provider value={{ offlineMode: initialOfflineMode(), setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => offline }}>
        <BookContext.Provider value={{ book: bookOf({ localBook }), setBook: () => {} }}>
          <OperationQueue.Provider value={{ queue: [], setQueue: () => {}, addToQueue, isProcessing: false }}>
            <SyncedBooksContext.Provider value={{ localSyncedBooks: copies.map(summary) } as never}>
              <SyncedSeriesContext.Provider value={{ localSyncedSeries: seriesCopies.map(summary), localOnlySeries: localOnlySeries.map(summary) } as never}>{children}</SyncedSeriesContext.Provider>
            </SyncedBooksContext.Provider>
          </OperationQueue.Provider>
        </BookContext.Provider>
      </OfflineModeContext.Provider>
    </SessionContext.Provider>
  );
}

const record = { title: 'T', subTitle: '', summary: '', publicationDate: '', wordCount: 10 };

beforeEach(() => vi.clearAllMocks());

describe('saving basic information', () => {
  it.each([
    { name: 'offline: the local command, nothing queued', setup: { offline: true, copies: ['b1'] }, local: true, queued: 0 },
    { name: 'a local book online: the local command, nothing queued', setup: { localBook: true, copies: ['b1'] }, local: true, queued: 0 },
    { name: 'a server book with a local copy: the server, then one queued entry', setup: { copies: ['b1'] }, local: false, queued: 1 },
    { name: 'a server book without a local copy: the server alone', setup: { copies: ['other'] }, local: false, queued: 0 },
  ])('$name', async ({ setup, local, queued }) => {
    const addToQueue = vi.fn();
    const { result } = renderHook(() => useBookSettingsCalls(), { wrapper: wrapperOf(setup, addToQueue) });
    await act(async () => expect(await result.current.saveBasicInformation(record)).toBe(true));
    expect(commands.updateBookBasicInfo).toHaveBeenCalledTimes(local ? 1 : 0);
    expect(api.apiPost).toHaveBeenCalledTimes(local ? 0 : 1);
    expect(addToQueue).toHaveBeenCalledTimes(queued);
    if (queued) expect(addToQueue).toHaveBeenCalledWith('update_book_basic_info', { ...record, bookId: 'b1' });
  });

  it('queues nothing when the server request fails', async () => {
    api.apiPost.mockRejectedValueOnce(new Error('Service en panne.'));
    const addToQueue = vi.fn();
    const { result } = renderHook(() => useBookSettingsCalls(), { wrapper: wrapperOf({ copies: ['b1'] }, addToQueue) });
    await expect(result.current.saveBasicInformation(record)).rejects.toThrow('Service en panne.');
    expect(addToQueue).not.toHaveBeenCalled();
  });

  it('never queues a tool switch', async () => {
    const addToQueue = vi.fn();
    const { result } = renderHook(() => useBookSettingsCalls(), { wrapper: wrapperOf({ copies: ['b1'] }, addToQueue) });
    await act(async () => expect(await result.current.switchTool('characters', true)).toBe(true));
    expect(api.apiPatch).toHaveBeenCalledWith('book/tool-setting', { bookId: 'b1', toolName: 'characters', enabled: true }, 'tok', 'fr');
    expect(addToQueue).not.toHaveBeenCalled();
  });
});

describe('series changes', () => {
  it.each([
    { name: 'offline: the local command', setup: { offline: true, seriesCopies: ['s1'] }, local: true, queued: 0 },
    { name: 'a series kept only here, online: still the local command', setup: { localOnlySeries: ['s1'] }, local: true, queued: 0 },
    { name: 'a server series with a local copy: the server and the queue', setup: { seriesCopies: ['s1'] }, local: false, queued: 1 },
    { name: 'a server series without a copy: the server alone', setup: {}, local: false, queued: 0 },
  ])('renaming, $name', async ({ setup, local, queued }) => {
    const addToQueue = vi.fn();
    const { result } = renderHook(() => useSeriesCalls('s1'), { wrapper: wrapperOf(setup, addToQueue) });
    await act(async () => expect(await result.current.update('Saga', 'D')).toBe(true));
    expect([commands.updateSeries.mock.calls.length, api.apiPut.mock.calls.length, addToQueue.mock.calls.length]).toEqual([local ? 1 : 0, local ? 0 : 1, queued]);
  });

  it('a deletion queues the same deletion time in seconds that goes to the local copy', async () => {
    vi.spyOn(Date, 'now').mockReturnValue(1_700_000_000_987);
    const addToQueue = vi.fn();
    const { result } = renderHook(() => useSeriesCalls('s1'), { wrapper: wrapperOf({ seriesCopies: ['s1'] }, addToQueue) });
    await act(async () => expect(await result.current.remove()).toBe(true));
    expect(api.apiDelete).toHaveBeenCalledWith('series/delete', { seriesId: 's1' }, 'tok', 'fr', undefined);
    expect(addToQueue).toHaveBeenCalledWith('delete_series', { seriesId: 's1', deletedAt: 1_700_000_000 });
    vi.restoreAllMocks();
  });
});

describe('pushing a linked field to the series', () => {
  it.each([
    { name: 'a server book with a local copy: the server, then the same push queued for the copy', setup: { copies: ['b1'] }, local: false, queued: 1 },
    { name: 'a server book without a copy: the server alone', setup: {}, local: false, queued: 0 },
    { name: 'a local book: the local command, nothing queued', setup: { localBook: true, copies: ['b1'] }, local: true, queued: 0 },
  ])('$name', async ({ setup, local, queued }) => {
    api.apiPost.mockResolvedValueOnce({ success: true, updatedCount: 2 } as never);
    const addToQueue = vi.fn();
    const Wrapper = wrapperOf(setup, addToQueue);
    render(
      <Wrapper>
        <SyncFieldWrapper seriesElementId="sc1" seriesValue="Ana" currentValue="Anna" bookElementId="c1" field="name" elementType="character" onDownload={() => {}}>
          <span />
        </SyncFieldWrapper>
      </Wrapper>,
    );
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Envoyer vers la série' })));
    const data = { type: 'character', bookElementId: 'c1', field: 'name', value: 'Anna' };
    expect(invoke.invokeCommand.mock.calls).toEqual(local ? [['series_sync_upload', { data }]] : []);
    if (!local) expect(api.apiPost).toHaveBeenCalledWith('series/propagate', { type: 'character', bookElementId: 'c1', field: 'name', value: 'Anna' }, 'tok', 'fr');
    expect(addToQueue.mock.calls).toEqual(queued ? [['series_sync_upload', data]] : []);
  });
});
