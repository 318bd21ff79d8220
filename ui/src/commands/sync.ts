// Typed operations of the exchange and synchronisation commands.
import { invokeCommand } from './invokeCommand';
import type { BookSyncCompare, CompleteBook, CompleteSeries } from './records/exchange';
import type { SyncedBookFull, SyncedSeries, TombstoneInput, TombstoneRecord } from './records/sync';

export const uploadBookToServer = (bookId: string) => invokeCommand<CompleteBook>('upload_book_to_server', { bookId });
export const syncSaveBook = (book: CompleteBook) => invokeCommand<boolean>('sync_save_book', { data: book });

export const getSyncedBooks = () => invokeCommand<SyncedBookFull[]>('get_synced_books');
export const getSyncedSeries = () => invokeCommand<SyncedSeries[]>('get_synced_series');
export const uploadSeriesToServer = (seriesId: string) =>
  invokeCommand<CompleteSeries>('upload_series_to_server', { seriesId });
export const syncSaveSeries = (series: CompleteSeries) => invokeCommand<boolean>('sync_save_series', { data: series });
export const syncBookToClient = (book: CompleteBook) => invokeCommand<boolean>('sync_book_to_client', { data: book });
export const syncBookToServer = (compare: BookSyncCompare) =>
  invokeCommand<CompleteBook>('sync_book_to_server', { data: compare });
export const syncSeriesToClient = (series: CompleteSeries) =>
  invokeCommand<boolean>('sync_series_to_client', { data: series });
export const syncSeriesToServer = (seriesId: string) =>
  invokeCommand<CompleteSeries>('sync_series_to_server', { seriesId });
export const getTombstonesSince = (since: number) =>
  invokeCommand<TombstoneRecord[]>('get_tombstones_since', { since });
export const applyBookTombstones = (tombstones: TombstoneInput[]) =>
  invokeCommand<null>('apply_book_tombstones', { tombstones });
export const applySeriesTombstones = (tombstones: TombstoneInput[]) =>
  invokeCommand<null>('apply_series_tombstones', { tombstones });
