import { useCallback, useEffect, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { getBooks, getSeriesList } from '../commands';
import type { BookProps, SeriesListItemProps } from '../commands/records/books';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import { useSyncedBooks } from '../sync/SyncContexts';
import { buildSections, mergeLibrary, type Sections } from './library';

const emptySections: Sections = { inProgress: [], published: [] };

// The library as the home screen shows it: loaded from the local database
// offline, from both sides online, and again whenever a synchronisation
// list changes, the local database opens or a new token arrives.
export function useLibrary() {
  const t = useTranslations('bookList');
  const { errorMessage } = useAlerts();
  const { offlineMode, isCurrentlyOffline } = useOfflineMode();
  const lists = useSyncedBooks();
  const server = useWebService();
  const token = useSession().session.accessToken;
  const [sections, setSections] = useState<Sections>(emptySections);
  const [loading, setLoading] = useState(true);
  const databaseOpen = offlineMode.isDatabaseInitialized;

  const load = useCallback(async () => {
    setLoading(true);
    try {
      if (isCurrentlyOffline()) {
        // without the local database the library keeps what it showed
        if (!databaseOpen) return;
        const [books, series] = await Promise.all([getBooks(), getSeriesList()]);
        const merged = mergeLibrary([], books, [], series);
        setSections(buildSections(merged.books, merged.series));
        return;
      }
      const [serverBooks, localBooks, serverSeries, localSeries] = await Promise.all([
        server.get('books') as Promise<BookProps[] | null>,
        databaseOpen ? getBooks() : Promise.resolve([]),
        server.get('series/list') as Promise<SeriesListItemProps[] | null>,
        databaseOpen ? getSeriesList() : Promise.resolve([]),
      ]);
      const merged = mergeLibrary(serverBooks ?? [], localBooks, serverSeries ?? [], localSeries);
      setSections(buildSections(merged.books, merged.series));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errorBooksFetch'));
    } finally {
      setLoading(false);
    }
  }, [isCurrentlyOffline, databaseOpen, server, errorMessage, t]);

  const offline = isCurrentlyOffline();
  useEffect(() => {
    if (!offline && token === '') return;
    if (offline && !databaseOpen) {
      setLoading(false);
      return;
    }
    void load();
    // the lists' identities are the triggers; `load` follows them
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [
    lists.serverSyncedBooks, lists.localSyncedBooks, lists.booksToSyncFromServer, lists.booksToSyncToServer, lists.serverOnlyBooks, lists.localOnlyBooks,
    databaseOpen, token, offline,
  ]);

  return { sections, loading, reload: load };
}
