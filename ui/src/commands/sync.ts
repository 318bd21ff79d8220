// Typed operations of the exchange and synchronisation commands.
import { invokeCommand, invokePlannedCommand } from './invokeCommand';
import type { CompleteBookInput } from './generated/commandTable';
import type { BookSyncCompare, CompleteBook, CompleteSeries } from './records/exchange';
import type { SyncedBookFull, SyncedSeries, TombstoneInput } from './records/sync';

export const uploadBookToServer = (bookId: string) => invokeCommand('upload_book_to_server', { bookId });
export const syncSaveBook = (book: CompleteBookInput) => invokeCommand('sync_save_book', { data: book });

export const getSyncedBooks = () => invokePlannedCommand<SyncedBookFull[]>('get_synced_books');
export const getSyncedSeries = () => invokePlannedCommand<SyncedSeries[]>('get_synced_series');
export const uploadSeriesToServer = (seriesId: string) =>
  invokePlannedCommand<CompleteSeries>('upload_series_to_server', { seriesId });
export const syncSaveSeries = (series: CompleteSeries) => invokePlannedCommand<boolean>('sync_save_series', { data: series });
export const syncBookToClient = (book: CompleteBookInput) => invokeCommand('sync_book_to_client', { data: book });
export const syncBookToServer = (compare: BookSyncCompare) =>
  invokePlannedCommand<CompleteBook>('sync_book_to_server', { data: compare });
export const syncSeriesToClient = (series: CompleteSeries) =>
  invokePlannedCommand<boolean>('sync_series_to_client', { data: series });
export const syncSeriesToServer = (seriesId: string) =>
  invokePlannedCommand<CompleteSeries>('sync_series_to_server', { seriesId });
export const getTombstonesSince = (since: number) =>
  invokeCommand('get_tombstones_since', { since });
export const applyBookTombstones = (tombstones: TombstoneInput[]) =>
  invokeCommand('apply_book_tombstones', { tombstones });
export const applySeriesTombstones = (tombstones: TombstoneInput[]) =>
  invokeCommand('apply_series_tombstones', { tombstones });
