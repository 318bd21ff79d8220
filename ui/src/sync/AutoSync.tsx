import { useEffect, useRef } from 'react';

import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { writeLastOnline } from './lastOnlineStamp';
import { syncRoads } from './syncRoads';
import { useBookSync } from './useBookSync';
import { useSeriesSync } from './useSeriesSync';

// Keeps books and series in step by itself, mounted once in the main
// window's shell; it shows nothing.
//
// The summaries are refreshed whenever the offline state, the session or
// the local database changes: offline the local side alone, online without
// a local database the server's side alone, online with it both, which
// also opens the automatic passes. The stamp of the last contact advances
// only when both refreshes delivered this machine's deletions and carried
// out the server's, to the second before they started: a failed refresh
// leaves it where it was, so the server's deletions are asked for again.
//
// Whenever a to-sync list changes, one automatic pass at a time runs the
// four groups (books and series, to and from the server) together, each
// item after the other; a failed item waits for the next change.
export function AutoSync() {
  const th = useTranslations('homePage');
  const { offlineMode, isCurrentlyOffline } = useOfflineMode();
  const { session } = useSession();
  const books = useBookSync();
  const series = useSeriesSync();
  const running = useRef(false);
  const refreshed = useRef(false);
  const offline = isCurrentlyOffline();
  const databaseOpen = offlineMode.isDatabaseInitialized;

  useEffect(() => {
    if (offline) {
      if (databaseOpen) void Promise.all([books.refreshBooks(), series.refreshSeries()]);
      return;
    }
    if (!session.isConnected) return;
    if (!databaseOpen) {
      const failure = th('errors.fetchBooksError');
      void Promise.all([books.refreshBooks(failure), series.refreshSeries(failure)]);
      return;
    }
    refreshed.current = true;
    void Promise.all([books.refreshBooks(), series.refreshSeries()]).then(([bookRefresh, seriesRefresh]) => {
      if (bookRefresh.stamp !== null && seriesRefresh.stamp !== null) writeLastOnline(Math.min(bookRefresh.stamp, seriesRefresh.stamp));
    });
    // the actions of the moment are used, not watched
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [offline, session.isConnected, session.accessToken, databaseOpen]);

  useEffect(() => {
    if (isCurrentlyOffline() || !session.isConnected || running.current || !refreshed.current) return;
    const groups = [
      syncRoads.bookToServer && books.booksToSyncToServer.length > 0 ? books.syncAllToServer : null,
      syncRoads.bookFromServer && books.booksToSyncFromServer.length > 0 ? books.syncAllFromServer : null,
      syncRoads.seriesToServer && series.seriesToSyncToServer.length > 0 ? series.syncAllToServer : null,
      syncRoads.seriesFromServer && series.seriesToSyncFromServer.length > 0 ? series.syncAllFromServer : null,
    ].filter((group) => group !== null);
    if (groups.length === 0) return;
    running.current = true;
    void Promise.allSettled(groups.map((group) => group())).then(() => {
      running.current = false;
    });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [books.booksToSyncToServer, books.booksToSyncFromServer, series.seriesToSyncToServer, series.seriesToSyncFromServer]);

  return null;
}
