// The synchronisation state of a book as its card shows it.
export type SyncStatus = 'synced' | 'server-only' | 'local-only' | 'to-sync-from-server' | 'to-sync-to-server';

interface HasId {
  id?: unknown;
}

export interface StatusLists {
  serverOnlyBooks: HasId[];
  localOnlyBooks: HasId[];
  booksToSyncFromServer: unknown[];
  booksToSyncToServer: unknown[];
}

const holds = (list: unknown[], bookId: string) =>
  list.some((entry) => entry === bookId || (entry !== null && typeof entry === 'object' && (entry as HasId).id === bookId));

// Offline every book reads as synced; otherwise the first list holding the
// book decides.
export function syncStatusOf(bookId: string, offline: boolean, lists: StatusLists): SyncStatus {
  if (offline) return 'synced';
  if (holds(lists.serverOnlyBooks, bookId)) return 'server-only';
  if (holds(lists.localOnlyBooks, bookId)) return 'local-only';
  if (holds(lists.booksToSyncFromServer, bookId)) return 'to-sync-from-server';
  if (holds(lists.booksToSyncToServer, bookId)) return 'to-sync-to-server';
  return 'synced';
}
