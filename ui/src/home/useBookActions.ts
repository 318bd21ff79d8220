import { useCallback } from 'react';
import { useNavigate } from 'react-router';

import { useAlerts } from '../alerts/AlertContext';
import { useBook } from '../book/BookContext';
import { toOpenBook } from '../book/openBook';
import { deleteBook as deleteLocalBook, getBookBasicInformation } from '../commands';
import type { BookRecord } from '../commands/records/books';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { messageOf } from '../shared/messageOf';
import { useSyncedBooks } from '../sync/SyncContexts';
import type { DisplayBook } from './library';
import { deletionTime } from './newBook';
import { useWebService } from '../api/useWebService';

const unknownDeletionError = 'Une erreur inconnue est survenue lors de la suppression du livre.';

// Opening and deleting a book of the library. A book is read and deleted
// locally when offline, when the synchronisation lists say it is only
// here, or when the library found it in the local database alone.
export function useBookActions() {
  const t = useTranslations('bookList');
  const { errorMessage } = useAlerts();
  const { setBook } = useBook();
  const navigate = useNavigate();
  const { offlineMode, isCurrentlyOffline } = useOfflineMode();
  const lists = useSyncedBooks();
  const server = useWebService();

  const isLocalOnly = useCallback(
    (book: DisplayBook) => book.localBook || lists.localOnlyBooks.some((summary) => summary.id === book.bookId),
    [lists.localOnlyBooks],
  );

  const openBook = useCallback(
    async (book: DisplayBook) => {
      try {
        let record: BookRecord | null = null;
        let local = false;
        if (isCurrentlyOffline()) {
          if (!offlineMode.isDatabaseInitialized) {
            errorMessage(t('errorBookDetails'));
            return;
          }
          record = await getBookBasicInformation(book.bookId);
          local = Boolean(record);
        } else {
          if (isLocalOnly(book)) {
            record = await getBookBasicInformation(book.bookId);
            local = Boolean(record);
          }
          if (!record) record = (await server.get('book/basic-information', { id: book.bookId })) as BookRecord | null;
        }
        if (!record || typeof record !== 'object') {
          errorMessage(t('errorBookDetails'));
          return;
        }
        setBook(toOpenBook(record, local));
        navigate(`/book/${book.bookId}`);
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('errorBookDetails'));
      }
    },
    [isCurrentlyOffline, offlineMode.isDatabaseInitialized, isLocalOnly, server, setBook, navigate, errorMessage, t],
  );

  // True when the book is gone; the synchronisation lists then follow.
  const deleteBook = useCallback(
    async (book: DisplayBook): Promise<boolean> => {
      const id = book.bookId;
      const local = isCurrentlyOffline() || isLocalOnly(book);
      try {
        const deleted = local ? await deleteLocalBook(id, deletionTime()) : await server.delete('book/delete', { id });
        if (deleted !== true) {
          errorMessage(unknownDeletionError);
          return false;
        }
        const without = <T extends { id: string }>(list: T[]) => list.filter((summary) => summary.id !== id);
        const copy = lists.localSyncedBooks.find((summary) => summary.id === id);
        if (local) {
          lists.setLocalOnlyBooks(without(lists.localOnlyBooks));
        } else if (copy) {
          // the local copy stays, now a book of this machine only
          lists.setLocalSyncedBooks(without(lists.localSyncedBooks));
          lists.setServerSyncedBooks(without(lists.serverSyncedBooks));
          lists.setLocalOnlyBooks([...without(lists.localOnlyBooks), copy]);
        } else {
          lists.setServerOnlyBooks(without(lists.serverOnlyBooks));
        }
        return true;
      } catch (failure) {
        errorMessage(messageOf(failure) ?? unknownDeletionError);
        return false;
      }
    },
    [isCurrentlyOffline, isLocalOnly, server, lists, errorMessage],
  );

  return { openBook, deleteBook };
}
