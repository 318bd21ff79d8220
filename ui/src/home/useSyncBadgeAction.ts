import { useCallback } from 'react';

import { useBookSync } from '../sync/useBookSync';
import type { SyncAction } from './BookSyncBadge';

// The one action a book's badge offers for its state: the whole upload or
// download of a book kept on one side, or the pass that brings a book kept
// on both sides in step.
export function useSyncBadgeAction(): SyncAction {
  const sync = useBookSync();
  return useCallback(
    (status, bookId) => {
      switch (status) {
        case 'local-only':
          return sync.upload(bookId);
        case 'server-only':
          return sync.download(bookId);
        case 'to-sync-from-server':
          return sync.syncFromServer(bookId);
        case 'to-sync-to-server':
          return sync.syncToServer(bookId);
        default:
          return Promise.resolve(false);
      }
    },
    [sync],
  );
}
