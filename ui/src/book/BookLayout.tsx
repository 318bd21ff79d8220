import { useEffect, useRef } from 'react';
import { Outlet, useParams } from 'react-router';

import type { BookRecord } from '../commands/records/books';
import { useTranslations } from '../i18n/useTranslations';
import { useAlerts } from '../alerts/AlertContext';
import { useSession } from '../session/SessionContext';
import { useBook } from './BookContext';
import { toOpenBook } from './openBook';
import { useBookChannel } from './useBookChannel';

// The layout of the book routes: loads the path's book into the book
// context through the book's channel (locally when offline or for a
// local-only book) and renders its child route at once.
export function BookLayout() {
  const { bookId } = useParams();
  const { session } = useSession();
  const { book, setBook } = useBook();
  const { errorMessage } = useAlerts();
  const t = useTranslations('controllerBar');
  const channel = useBookChannel(bookId);
  // The channel of this render, for the load that starts when the path or
  // the token changes.
  const live = useRef(channel);
  live.current = channel;

  useEffect(() => {
    // Offline, the local books open once the PIN has opened the local
    // database; the web service needs the sign-in token.
    if (!bookId || book?.bookId === bookId || !live.current.ready) return;
    const { road, read } = live.current;
    void (async () => {
      const record = await read({
        command: 'get_book_basic_information',
        args: { bookId },
        server: { method: 'GET', path: 'book/basic-information', query: { id: bookId } },
        failureText: t('unknownBookError'),
      });
      if (record === undefined) return; // the failure is shown
      if (!record || typeof record !== 'object') {
        errorMessage(t('bookNotFound'));
        return;
      }
      setBook(toOpenBook(record as BookRecord, road === 'local'));
    })();
    // the book is loaded when the path's book changes or its road opens
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [bookId, session.accessToken, channel.ready]);

  return <Outlet />;
}
