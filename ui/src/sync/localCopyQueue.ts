import { useCallback } from 'react';

import type { DataCommandName, DataOf } from '../commands/commandTable';

import { useOperationQueue, useSyncedBooks, useSyncedSeries } from './SyncContexts';

// Whose local copy a change is for.
export type CopyOwner = { bookId: string } | { seriesId: string };

// Whether a book or series kept on the server also has a synchronised copy
// on this machine.
export function useHasLocalCopy() {
  const { localSyncedBooks } = useSyncedBooks();
  const { localSyncedSeries } = useSyncedSeries();
  return useCallback(
    (owner: CopyOwner) =>
      'bookId' in owner
        ? localSyncedBooks.some((book) => book.id === owner.bookId)
        : localSyncedSeries.some((series) => series.id === owner.seriesId),
    [localSyncedBooks, localSyncedSeries],
  );
}

// The one way a change just sent to the server reaches the local
// synchronised copy (the book channel's writes come this way too): queued
// for replay as the local command `channel` with `data`, when the book or
// series has such a copy, and dropped otherwise. Call it only after the
// server answered (a request that threw queues nothing). A creation's data
// carries the id the server answered under the command's id key, so the
// replay makes no second row; a deletion's carries the `deletedAt` the
// server was sent.
export function useLocalCopyQueue() {
  const { addToQueue } = useOperationQueue();
  const hasLocalCopy = useHasLocalCopy();
  return useCallback(
    <C extends DataCommandName>(owner: CopyOwner, channel: C, data: DataOf<C>) => {
      const hasCopy = hasLocalCopy(owner);
      if (hasCopy) addToQueue(channel, data);
      return hasCopy;
    },
    [addToQueue, hasLocalCopy],
  );
}
