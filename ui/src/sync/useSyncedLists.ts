import { useEffect, useMemo, useState } from 'react';

import type { BookSyncCompare } from '../commands/records/exchange';
import type { SyncedBookFull, SyncedSeries } from '../commands/records/sync';
import type { SyncedBooksState, SyncedSeriesState } from './SyncContexts';
import { diffSyncedBook, diffSyncedSeries, type SeriesSyncCompare } from './syncDiff';
import { deriveSyncLists } from './syncLists';
import { syncRoads } from './syncRoads';

// Without the local summaries of the back end there are no records to
// compare: books are told apart only by the side they live on.
const bookDiff = syncRoads.bookSummaries ? diffSyncedBook : () => null;
const seriesDiff = syncRoads.seriesSummaries ? diffSyncedSeries : () => null;

// The synchronisation lists of books and series, all empty at start. The
// four lists of each kind that follow from the two summary lists are
// derived again whenever either summary list changes.
export function useSyncedLists(): { books: SyncedBooksState; series: SyncedSeriesState } {
  const [serverSyncedBooks, setServerSyncedBooks] = useState<SyncedBookFull[]>([]);
  const [localSyncedBooks, setLocalSyncedBooks] = useState<SyncedBookFull[]>([]);
  const [booksToSyncFromServer, setBooksToSyncFromServer] = useState<BookSyncCompare[]>([]);
  const [booksToSyncToServer, setBooksToSyncToServer] = useState<BookSyncCompare[]>([]);
  const [serverOnlyBooks, setServerOnlyBooks] = useState<SyncedBookFull[]>([]);
  const [localOnlyBooks, setLocalOnlyBooks] = useState<SyncedBookFull[]>([]);
  const [serverSyncedSeries, setServerSyncedSeries] = useState<SyncedSeries[]>([]);
  const [localSyncedSeries, setLocalSyncedSeries] = useState<SyncedSeries[]>([]);
  const [seriesToSyncFromServer, setSeriesToSyncFromServer] = useState<SeriesSyncCompare[]>([]);
  const [seriesToSyncToServer, setSeriesToSyncToServer] = useState<SeriesSyncCompare[]>([]);
  const [serverOnlySeries, setServerOnlySeries] = useState<SyncedSeries[]>([]);
  const [localOnlySeries, setLocalOnlySeries] = useState<SyncedSeries[]>([]);

  useEffect(() => {
    const derived = deriveSyncLists(serverSyncedBooks, localSyncedBooks, bookDiff);
    setBooksToSyncFromServer(derived.toSyncFromServer);
    setBooksToSyncToServer(derived.toSyncToServer);
    setServerOnlyBooks(derived.serverOnly);
    setLocalOnlyBooks(derived.localOnly);
  }, [serverSyncedBooks, localSyncedBooks]);

  useEffect(() => {
    const derived = deriveSyncLists(serverSyncedSeries, localSyncedSeries, seriesDiff);
    setSeriesToSyncFromServer(derived.toSyncFromServer);
    setSeriesToSyncToServer(derived.toSyncToServer);
    setServerOnlySeries(derived.serverOnly);
    setLocalOnlySeries(derived.localOnly);
  }, [serverSyncedSeries, localSyncedSeries]);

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
