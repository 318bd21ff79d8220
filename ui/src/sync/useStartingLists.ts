import { useEffect } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { apiPost } from '../api';
import { getBooks } from '../commands';
import type { SyncedBookFull, SyncedSeries } from '../commands/records/sync';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import type { OfflineModeState } from '../offline/OfflineModeContext';
import type { Session } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import { newBookSummary } from '../home/newBook';
import type { SyncedBooksState, SyncedSeriesState } from './SyncContexts';

const summariesRequest = { lastOnlineTimestamp: 0, tombstones: [] };

// The lists the library and the series screens start from, until the
// synchronisation comparison fills them: the server's summaries, the local
// books as the local synchronised copies, and from both the books kept on
// one side only. Offline, the server's lists are empty.
export function useStartingLists(session: Session, offlineMode: OfflineModeState, books: SyncedBooksState, series: SyncedSeriesState) {
  const { errorMessage } = useAlerts();
  const { lang } = useLang();
  const t = useTranslations();
  const { setServerSyncedBooks, setLocalSyncedBooks, setServerOnlyBooks, setLocalOnlyBooks } = books;
  const { setServerSyncedSeries } = series;

  useEffect(() => {
    const databaseOpen = offlineMode.isDatabaseInitialized;
    const localBooks = async (): Promise<SyncedBookFull[]> =>
      databaseOpen ? (await getBooks()).map((book) => ({ ...newBookSummary(book.bookId, book.title, book.subTitle), lastUpdate: 0 })) : [];
    if (offlineMode.isOffline) {
      setServerSyncedBooks([]);
      setServerSyncedSeries([]);
      if (databaseOpen) void localBooks().then(setLocalSyncedBooks).catch(() => {});
      return;
    }
    if (!session.isConnected) return;
    const failed = (failure: unknown) => errorMessage(messageOf(failure) ?? t('homePage.errors.fetchBooksError'));
    void (async () => {
      try {
        const [answer, local] = await Promise.all([apiPost('books/synced', summariesRequest, session.accessToken, lang), localBooks()]);
        const server = ((answer as { books?: SyncedBookFull[] } | null)?.books ?? []) as SyncedBookFull[];
        const serverIds = new Set(server.map((book) => book.id));
        const localIds = new Set(local.map((book) => book.id));
        setServerSyncedBooks(server);
        setLocalSyncedBooks(local);
        setServerOnlyBooks(databaseOpen ? server.filter((book) => !localIds.has(book.id)) : []);
        setLocalOnlyBooks(local.filter((book) => !serverIds.has(book.id)));
      } catch (failure) {
        failed(failure);
      }
    })();
    apiPost('series/synced', summariesRequest, session.accessToken, lang)
      .then((answer) => setServerSyncedSeries(((answer as { series?: SyncedSeries[] } | null)?.series ?? []) as SyncedSeries[]))
      .catch(failed);
    // the language and helpers of the moment are used, not watched
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [session, offlineMode.isDatabaseInitialized, offlineMode.isOffline]);
}
