import { useCallback, useMemo, useRef } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { invokeCommand } from '../commands';
import type { CommandName } from '../commands/commandTable';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import type { AddToQueue } from '../sync/changeQueue';
import { useHasLocalCopy, useLocalCopyQueue, type CopyOwner } from '../sync/localCopyQueue';
import { useSyncedBooks, useSyncedSeries } from '../sync/SyncContexts';
import { useBook } from './BookContext';
import { createBookChannel, type BookChannel } from './bookChannel';

const invoke = invokeCommand as (command: CommandName, args: Record<string, unknown>) => Promise<unknown>;

// The channel (bookChannel.ts) of a work whose place is known, bound to the
// signed-in user, the page's language and the offline state. Its changes
// reach the local copy through the one local-copy queue; the channel is
// made anew only when the copy comes or goes, not at every list refresh.
function useChannel(owner: CopyOwner | null, localOnly: boolean): BookChannel {
  const { offlineMode, isCurrentlyOffline } = useOfflineMode();
  const { session } = useSession();
  const hasCopy = useHasLocalCopy();
  const queueForCopy = useLocalCopyQueue();
  const { errorMessage } = useAlerts();
  const web = useWebService();
  const t = useTranslations('common');
  const offline = isCurrentlyOffline();
  const signedIn = Boolean(session.accessToken);
  const databaseOpen = offlineMode.isDatabaseInitialized;
  const unknownErrorText = t('unknownError');
  const hasLocalCopy = owner !== null && hasCopy(owner);
  const latestQueue = useRef(queueForCopy);
  latestQueue.current = queueForCopy;
  const ownerId = owner === null ? null : 'bookId' in owner ? owner.bookId : owner.seriesId;
  const ownerIsBook = owner !== null && 'bookId' in owner;
  const addToQueue = useCallback<AddToQueue>(
    (channel, data) =>
      ownerId !== null && latestQueue.current(ownerIsBook ? { bookId: ownerId } : { seriesId: ownerId }, channel, data),
    [ownerId, ownerIsBook],
  );
  return useMemo(
    () =>
      createBookChannel({
        state: { offline, localOnly, hasLocalCopy },
        readiness: { signedIn, databaseOpen },
        web,
        invoke,
        addToQueue,
        showError: errorMessage,
        unknownErrorText,
      }),
    [offline, localOnly, hasLocalCopy, signedIn, databaseOpen, web, addToQueue, errorMessage, unknownErrorText],
  );
}

// The channel of a book screen. `bookId` defaults to the open book; a book
// that is not open yet counts as local-only when the synchronisation lists
// have it only on this machine.
export function useBookChannel(bookId?: string): BookChannel {
  const { book } = useBook();
  const { localOnlyBooks } = useSyncedBooks();
  const id = bookId ?? book?.bookId;
  const localOnly =
    id !== undefined && (book?.bookId === id ? book.localBook : localOnlyBooks.some((summary) => summary.id === id));
  return useChannel(id === undefined ? null : { bookId: id }, localOnly);
}

// The channel of a series screen: local-only when the caller knows the
// series is (a series of the local library) or the synchronisation lists
// have it only on this machine, which the service would refuse.
export function useSeriesChannel(seriesId: string, knownLocal = false): BookChannel {
  const { localOnlySeries } = useSyncedSeries();
  const localOnly = knownLocal || localOnlySeries.some((series) => series.id === seriesId);
  return useChannel({ seriesId }, localOnly);
}
