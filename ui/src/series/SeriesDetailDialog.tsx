import { Library, Settings } from 'lucide-react';
import { Suspense, lazy, useState } from 'react';

import { BookCard } from '../home/BookCard';
import { syncStatusOf } from '../home/bookStatus';
import type { DisplayBook, DisplaySeries } from '../home/library';
import { useSyncBadgeAction } from '../home/useSyncBadgeAction';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { ModalDialog } from '../layout/ModalDialog';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSyncedBooks } from '../sync/SyncContexts';

const SeriesSettings = lazy(() => import('./SeriesSettings').then((module) => ({ default: module.SeriesSettings })));

interface Props {
  series: DisplaySeries;
  onClose: () => void;
  onOpenBook: (book: DisplayBook) => void;
}

// The books of one series, opened as the library opens them, and the way
// to the series' settings.
export function SeriesDetailDialog({ series, onClose, onOpenBook }: Props) {
  const t = useTranslations('seriesCard');
  const tc = useTranslations('common');
  const { isCurrentlyOffline } = useOfflineMode();
  const lists = useSyncedBooks();
  const syncAction = useSyncBadgeAction();
  const [settingsOpen, setSettingsOpen] = useState(false);
  return (
    <>
      <ModalDialog
        title={series.name}
        icon={Library}
        size="lg"
        onClose={onClose}
        cancelText={tc('cancel')}
        actions={<IconButton icon={Settings} tooltip={t('settings')} onClick={() => setSettingsOpen(true)} />}
      >
        <div className="grid grid-cols-3 gap-4 xl:grid-cols-4">
          {series.books.map((book) => (
            <BookCard key={book.bookId} book={book} showPublished status={syncStatusOf(book.bookId, isCurrentlyOffline(), lists)} syncAction={syncAction} onOpen={() => onOpenBook(book)} />
          ))}
        </div>
      </ModalDialog>
      {settingsOpen && (
        <Suspense fallback={null}>
          <SeriesSettings seriesId={series.id} localSeries={series.localSeries} onClose={() => setSettingsOpen(false)} />
        </Suspense>
      )}
    </>
  );
}
