import { useEffect } from 'react';
import { Outlet, useParams } from 'react-router';

import { useAlerts } from '../alerts/AlertContext';
import { apiGet } from '../api';
import { getBookBasicInformation } from '../commands';
import type { BookProps } from '../commands/records/books';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { useSyncedBooks } from '../sync/SyncContexts';
import { useBook } from './BookContext';
import { toOpenBook } from './openBook';
import { messageOf } from '../shared/messageOf';


// The layout of the book routes: loads the path's book into the book
// context (locally when offline or for a local-only book) and renders its
// child route at once.
export function BookLayout() {
  const { bookId } = useParams();
  const { session } = useSession();
  const { book, setBook } = useBook();
  const { offlineMode, isCurrentlyOffline } = useOfflineMode();
  const { localOnlyBooks } = useSyncedBooks();
  const { errorMessage } = useAlerts();
  const { lang } = useLang();
  const t = useTranslations('controllerBar');

  useEffect(() => {
    // The sign-in token is needed only to reach the web service: offline,
    // the local books open once the PIN has opened the local database.
    if (!bookId || book?.bookId === bookId) return;
    if (isCurrentlyOffline() ? !offlineMode.isDatabaseInitialized : !session.accessToken) return;
    void (async () => {
      try {
        let record: BookProps | null = null;
        let localBook = false;
        if (isCurrentlyOffline() || localOnlyBooks.some((summary) => summary.id === bookId)) {
          record = await getBookBasicInformation(bookId);
          localBook = Boolean(record);
        }
        if (!record && !isCurrentlyOffline()) {
          record = (await apiGet('book/basic-information', session.accessToken, lang, { id: bookId })) as BookProps | null;
        }
        if (!record || typeof record !== 'object') {
          errorMessage(t('bookNotFound'));
          return;
        }
        setBook(toOpenBook(record, localBook));
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('unknownBookError'));
      }
    })();
    // the book is loaded when the path's book or the token changes
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [bookId, session.accessToken, offlineMode.isDatabaseInitialized]);

  return <Outlet />;
}
