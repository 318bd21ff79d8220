import { useCallback } from 'react';

import { useOperationQueue, useSyncedBooks, useSyncedSeries } from './SyncContexts';

// Whose local copy a change is for.
export type CopyOwner = { bookId: string } | { seriesId: string };

// The one way a screen hands the change it has just sent to the server to
// the local synchronised copy: queued for replay as the local command
// `channel` with `data`, when the book or series has such a copy, and
// dropped otherwise. Call it only after the server answered (a request that
// threw queues nothing). A creation's data carries the id the server
// answered under the command's id key, so the replay makes no second row;
// a deletion's carries the `deletedAt` the server was sent.
export function useLocalCopyQueue() {
  const { addToQueue } = useOperationQueue();
  const { localSyncedBooks } = useSyncedBooks();
  const { localSyncedSeries } = useSyncedSeries();
  return useCallback(
    (owner: CopyOwner, channel: string, data: unknown) => {
      const hasCopy =
        'bookId' in owner
          ? localSyncedBooks.some((book) => book.id === owner.bookId)
          : localSyncedSeries.some((series) => series.id === owner.seriesId);
      if (hasCopy) addToQueue(channel, data);
      return hasCopy;
    },
    [addToQueue, localSyncedBooks, localSyncedSeries],
  );
}
