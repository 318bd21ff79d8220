// Typed operations of the exchange and synchronisation commands.
import { invokeCommand } from './invokeCommand';
import type { BookSyncCompare, CompleteBookInput, CompleteSeriesInput } from './generated/commandTable';
import type { TombstoneInput } from './records/sync';

export const uploadBookToServer = (bookId: string) => invokeCommand('upload_book_to_server', { bookId });
export const syncSaveBook = (book: CompleteBookInput) => invokeCommand('sync_save_book', { data: book });

export const getSyncedBooks = () => invokeCommand('get_synced_books');
export const getSyncedSeries = () => invokeCommand('get_synced_series');
export const uploadSeriesToServer = (seriesId: string) => invokeCommand('upload_series_to_server', { seriesId });
export const syncSaveSeries = (series: CompleteSeriesInput) => invokeCommand('sync_save_series', { data: series });
export const syncBookToClient = (book: CompleteBookInput) => invokeCommand('sync_book_to_client', { data: book });
export const syncBookToServer = (compare: BookSyncCompare) => invokeCommand('sync_book_to_server', { data: compare });
export const syncSeriesToClient = (series: CompleteSeriesInput) =>
  invokeCommand('sync_series_to_client', { data: series });
export const syncSeriesToServer = (seriesId: string) => invokeCommand('sync_series_to_server', { seriesId });
export const getTombstonesSince = (since: number) =>
  invokeCommand('get_tombstones_since', { since });
export const applyBookTombstones = (tombstones: TombstoneInput[]) =>
  invokeCommand('apply_book_tombstones', { tombstones });
export const applySeriesTombstones = (tombstones: TombstoneInput[]) =>
  invokeCommand('apply_series_tombstones', { tombstones });
