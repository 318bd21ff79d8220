import { createContext, useContext, type Dispatch, type SetStateAction } from 'react';

import type { BookSyncCompare } from '../commands/records/exchange';
import type { SyncedBookFull, SyncedSeries } from '../commands/records/sync';
import type { SeriesSyncCompare } from './syncDiff';
import type { AddToQueue, QueuedOperation } from './changeQueue';

export type { QueuedOperation } from './changeQueue';

// The change queue as the screens see it: producers call `addToQueue` only.
export interface OperationQueueState {
  queue: QueuedOperation[];
  setQueue: (update: QueuedOperation[] | ((queue: QueuedOperation[]) => QueuedOperation[])) => void;
  addToQueue: AddToQueue;
  isProcessing: boolean;
}

export const OperationQueue = createContext<OperationQueueState>({
  queue: [],
  setQueue: () => {},
  addToQueue: () => false,
  isProcessing: false,
});
export const useOperationQueue = () => useContext(OperationQueue);

// Each list's setter takes a list or a change of the current one.
type Setter<T> = Dispatch<SetStateAction<T[]>>;

export interface SyncedBooksState {
  serverSyncedBooks: SyncedBookFull[];
  localSyncedBooks: SyncedBookFull[];
  booksToSyncFromServer: BookSyncCompare[];
  booksToSyncToServer: BookSyncCompare[];
  serverOnlyBooks: SyncedBookFull[];
  localOnlyBooks: SyncedBookFull[];
  setServerSyncedBooks: Setter<SyncedBookFull>;
  setLocalSyncedBooks: Setter<SyncedBookFull>;
  setBooksToSyncFromServer: Setter<BookSyncCompare>;
  setBooksToSyncToServer: Setter<BookSyncCompare>;
  setServerOnlyBooks: Setter<SyncedBookFull>;
  setLocalOnlyBooks: Setter<SyncedBookFull>;
}

export interface SyncedSeriesState {
  serverSyncedSeries: SyncedSeries[];
  localSyncedSeries: SyncedSeries[];
  seriesToSyncFromServer: SeriesSyncCompare[];
  seriesToSyncToServer: SeriesSyncCompare[];
  serverOnlySeries: SyncedSeries[];
  localOnlySeries: SyncedSeries[];
  setServerSyncedSeries: Setter<SyncedSeries>;
  setLocalSyncedSeries: Setter<SyncedSeries>;
  setSeriesToSyncFromServer: Setter<SeriesSyncCompare>;
  setSeriesToSyncToServer: Setter<SeriesSyncCompare>;
  setServerOnlySeries: Setter<SyncedSeries>;
  setLocalOnlySeries: Setter<SyncedSeries>;
}

const none = () => {};

export const SyncedBooksContext = createContext<SyncedBooksState>({
  serverSyncedBooks: [],
  localSyncedBooks: [],
  booksToSyncFromServer: [],
  booksToSyncToServer: [],
  serverOnlyBooks: [],
  localOnlyBooks: [],
  setServerSyncedBooks: none,
  setLocalSyncedBooks: none,
  setBooksToSyncFromServer: none,
  setBooksToSyncToServer: none,
  setServerOnlyBooks: none,
  setLocalOnlyBooks: none,
});
export const useSyncedBooks = () => useContext(SyncedBooksContext);

export const SyncedSeriesContext = createContext<SyncedSeriesState>({
  serverSyncedSeries: [],
  localSyncedSeries: [],
  seriesToSyncFromServer: [],
  seriesToSyncToServer: [],
  serverOnlySeries: [],
  localOnlySeries: [],
  setServerSyncedSeries: none,
  setLocalSyncedSeries: none,
  setSeriesToSyncFromServer: none,
  setSeriesToSyncToServer: none,
  setServerOnlySeries: none,
  setLocalOnlySeries: none,
});
export const useSyncedSeries = () => useContext(SyncedSeriesContext);
