import { useMemo, useState } from 'react';

import type { SyncedBookFull, SyncedSeries } from '../commands/records/sync';
import type { SyncedBooksState, SyncedSeriesState } from './SyncContexts';

// The synchronisation lists of books and series, all empty at start.
export function useSyncedLists(): { books: SyncedBooksState; series: SyncedSeriesState } {
  const [serverSyncedBooks, setServerSyncedBooks] = useState<SyncedBookFull[]>([]);
  const [localSyncedBooks, setLocalSyncedBooks] = useState<SyncedBookFull[]>([]);
  const [booksToSyncFromServer, setBooksToSyncFromServer] = useState<unknown[]>([]);
  const [booksToSyncToServer, setBooksToSyncToServer] = useState<unknown[]>([]);
  const [serverOnlyBooks, setServerOnlyBooks] = useState<SyncedBookFull[]>([]);
  const [localOnlyBooks, setLocalOnlyBooks] = useState<SyncedBookFull[]>([]);
  const [serverSyncedSeries, setServerSyncedSeries] = useState<SyncedSeries[]>([]);
  const [localSyncedSeries, setLocalSyncedSeries] = useState<SyncedSeries[]>([]);
  const [seriesToSyncFromServer, setSeriesToSyncFromServer] = useState<unknown[]>([]);
  const [seriesToSyncToServer, setSeriesToSyncToServer] = useState<unknown[]>([]);
  const [serverOnlySeries, setServerOnlySeries] = useState<SyncedSeries[]>([]);
  const [localOnlySeries, setLocalOnlySeries] = useState<SyncedSeries[]>([]);

  const books = useMemo(
    () => ({
      serverSyncedBooks, localSyncedBooks, booksToSyncFromServer, booksToSyncToServer, serverOnlyBooks, localOnlyBooks,
      setServerSyncedBooks, setLocalSyncedBooks, setBooksToSyncFromServer, setBooksToSyncToServer, setServerOnlyBooks, setLocalOnlyBooks,
    }),
    [serverSyncedBooks, localSyncedBooks, booksToSyncFromServer, booksToSyncToServer, serverOnlyBooks, localOnlyBooks],
  );
  const series = useMemo(
    () => ({
      serverSyncedSeries, localSyncedSeries, seriesToSyncFromServer, seriesToSyncToServer, serverOnlySeries, localOnlySeries,
      setServerSyncedSeries, setLocalSyncedSeries, setSeriesToSyncFromServer, setSeriesToSyncToServer, setServerOnlySeries, setLocalOnlySeries,
    }),
    [serverSyncedSeries, localSyncedSeries, seriesToSyncFromServer, seriesToSyncToServer, serverOnlySeries, localOnlySeries],
  );
  return { books, series };
}
