import { useCallback } from 'react';

import { uploadBookToServer, syncSaveBook, syncBookToClient, syncBookToServer, getTombstonesSince, applyBookTombstones } from '../commands/sync';
import { useTranslations } from '../i18n/useTranslations';
import { readLocalBookSummaries } from './localSummaries';
import { useSyncedBooks } from './SyncContexts';
import { syncRoads } from './syncRoads';
import { useKindSync, type FailureKey } from './useKindSync';

type Arg<F extends (...args: never[]) => unknown> = Parameters<F>[0];

const bookRoads = {
  summariesPath: 'books/synced',
  summariesKey: 'books',
  readLocal: readLocalBookSummaries,
  localTombstones: getTombstonesSince,
  applyTombstones: syncRoads.bookTombstones ? applyBookTombstones : null,
  gatherWhole: uploadBookToServer,
  uploadPath: 'book/sync/upload',
  uploadKey: 'book',
  downloadPath: 'book/sync/download',
  downloadQuery: 'bookId',
  storeWhole: (set: unknown) => syncSaveBook(set as Arg<typeof syncSaveBook>),
  fromServerPath: 'book/sync/server-to-client',
  fromServerKey: 'bookToSync',
  applyFromServer: (set: unknown) => syncBookToClient(set as Arg<typeof syncBookToClient>),
  gatherForServer: (compare: Arg<typeof syncBookToServer>) => syncBookToServer(compare),
  toServerPath: 'book/sync/client-to-server',
  toServerKey: 'book',
  unlistedToServerSucceeds: false,
};

// The synchronisation of books: the whole upload and download of a book
// kept on one side, the passes that bring a book kept on both sides in
// step, and the refresh of both sides' summaries.
export function useBookSync() {
  const t = useTranslations('bookCard');
  const books = useSyncedBooks();
  const failureText = useCallback((key: FailureKey) => t(key), [t]);
  const sync = useKindSync(
    {
      server: [books.serverSyncedBooks, books.setServerSyncedBooks],
      local: [books.localSyncedBooks, books.setLocalSyncedBooks],
      toSyncFromServer: [books.booksToSyncFromServer, books.setBooksToSyncFromServer],
      toSyncToServer: [books.booksToSyncToServer, books.setBooksToSyncToServer],
      serverOnly: [books.serverOnlyBooks, books.setServerOnlyBooks],
      localOnly: [books.localOnlyBooks, books.setLocalOnlyBooks],
    },
    bookRoads,
    failureText,
  );
  return {
    ...sync,
    refreshBooks: sync.refresh,
    localOnlyBooks: books.localOnlyBooks,
    serverOnlyBooks: books.serverOnlyBooks,
    booksToSyncToServer: books.booksToSyncToServer,
    booksToSyncFromServer: books.booksToSyncFromServer,
  };
}
