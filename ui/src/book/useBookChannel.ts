import { useMemo } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { invokeCommand } from '../commands';
import type { CommandName } from '../commands/commandTable';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { useOperationQueue, useSyncedBooks, useSyncedSeries } from '../sync/SyncContexts';
import { useBook } from './BookContext';
import { createBookChannel, type BookChannel } from './bookChannel';

const invoke = invokeCommand as (command: CommandName, args: Record<string, unknown>) => Promise<unknown>;

// The channel (bookChannel.ts) of a work whose place is known, bound to the
// signed-in user, the page's language and the offline state.
function useChannel(localOnly: boolean, hasLocalCopy: boolean): BookChannel {
  const { offlineMode, isCurrentlyOffline } = useOfflineMode();
  const { session } = useSession();
  const { addToQueue } = useOperationQueue();
  const { errorMessage } = useAlerts();
  const web = useWebService();
  const t = useTranslations('common');
  const offline = isCurrentlyOffline();
  const signedIn = Boolean(session.accessToken);
  const databaseOpen = offlineMode.isDatabaseInitialized;
  const unknownErrorText = t('unknownError');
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
  const { localOnlyBooks, localSyncedBooks } = useSyncedBooks();
  const id = bookId ?? book?.bookId;
  const localOnly =
    id !== undefined && (book?.bookId === id ? book.localBook : localOnlyBooks.some((summary) => summary.id === id));
  const hasLocalCopy = id !== undefined && localSyncedBooks.some((summary) => summary.id === id);
  return useChannel(localOnly, hasLocalCopy);
}

// The channel of a series screen: local-only when the caller knows the
// series is (a series of the local library) or the synchronisation lists
// have it only on this machine, which the service would refuse.
export function useSeriesChannel(seriesId: string, knownLocal = false): BookChannel {
  const { localOnlySeries, localSyncedSeries } = useSyncedSeries();
  const localOnly = knownLocal || localOnlySeries.some((series) => series.id === seriesId);
  const hasLocalCopy = localSyncedSeries.some((series) => series.id === seriesId);
  return useChannel(localOnly, hasLocalCopy);
}
