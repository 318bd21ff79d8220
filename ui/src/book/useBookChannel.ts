import { useMemo } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { invokeCommand } from '../commands';
import type { CommandName } from '../commands/commandTable';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useOperationQueue, useSyncedBooks } from '../sync/SyncContexts';
import { useBook } from './BookContext';
import { createBookChannel, type BookChannel } from './bookChannel';

const invoke = invokeCommand as (command: CommandName, args: Record<string, unknown>) => Promise<unknown>;

// The channel of a book screen (bookChannel.ts), bound to the signed-in
// user, the page's language and the offline state. `bookId` defaults to the
// open book; a book that is not open yet counts as local-only when the
// synchronisation lists have it only on this machine.
export function useBookChannel(bookId?: string): BookChannel {
  const { book } = useBook();
  const { offlineMode, isCurrentlyOffline } = useOfflineMode();
  const { localOnlyBooks, localSyncedBooks } = useSyncedBooks();
  const { addToQueue } = useOperationQueue();
  const { errorMessage } = useAlerts();
  const web = useWebService();
  const t = useTranslations('common');
  const id = bookId ?? book?.bookId;
  const offline = isCurrentlyOffline();
  const localOnly =
    id !== undefined &&
    (book?.bookId === id ? book.localBook : localOnlyBooks.some((summary) => summary.id === id));
  const hasLocalCopy = id !== undefined && localSyncedBooks.some((summary) => summary.id === id);
  const unknownErrorText = t('unknownError');
  return useMemo(
    () =>
      createBookChannel({
        state: { offline, localOnly, hasLocalCopy },
        web,
        invoke,
        addToQueue,
        showError: errorMessage,
        unknownErrorText,
      }),
    // offlineMode stands for what isCurrentlyOffline reads
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [offline, offlineMode, localOnly, hasLocalCopy, web, addToQueue, errorMessage, unknownErrorText],
  );
}
