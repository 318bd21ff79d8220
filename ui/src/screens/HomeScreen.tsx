import { BookOpen } from 'lucide-react';
import { Suspense, lazy, useState } from 'react';

import { ConfirmDialog } from '../components/ConfirmDialog';
import { AddWorkDialog } from '../home/AddWorkDialog';
import { BookCard } from '../home/BookCard';
import { syncStatusOf } from '../home/bookStatus';
import { filterEntries, type DisplayBook, type DisplaySeries, type LibraryEntry } from '../home/library';
import { LibrarySection, LibrarySkeleton } from '../home/LibrarySection';
import { SearchBar } from '../home/SearchBar';
import { useBookActions } from '../home/useBookActions';
import { useFirstBookTour } from '../home/useFirstBookTour';
import { useLibrary } from '../home/useLibrary';
import { useSyncBadgeAction } from '../home/useSyncBadgeAction';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { SeriesCard } from '../series/SeriesCard';
import { useSession } from '../session/SessionContext';
import { GuidedTour } from '../startup/GuidedTour';
import { useSyncedBooks } from '../sync/SyncContexts';

const SeriesDetailDialog = lazy(() => import('../series/SeriesDetailDialog').then((module) => ({ default: module.SeriesDetailDialog })));

// The library: the user's books and series from the server and this
// machine, searched, opened, deleted and added to.
export function HomeScreen() {
  const t = useTranslations('bookList');
  const { session } = useSession();
  const { isCurrentlyOffline } = useOfflineMode();
  const lists = useSyncedBooks();
  const { sections, loading } = useLibrary();
  const { openBook, deleteBook } = useBookActions();
  const syncAction = useSyncBadgeAction();
  const [search, setSearch] = useState('');
  const [adding, setAdding] = useState(false);
  const [deleting, setDeleting] = useState<DisplayBook | null>(null);
  const [openSeries, setOpenSeries] = useState<DisplaySeries | null>(null);

  const inProgress = filterEntries(sections.inProgress, search);
  const published = filterEntries(sections.published, search);
  const nothingFound = search !== '' && inProgress.length === 0 && published.length === 0;
  const hasEntries = sections.inProgress.length + sections.published.length > 0;
  const tour = useFirstBookTour(hasEntries);
  const offline = isCurrentlyOffline();
  // the tours point at the first card of the first section shown
  const anchoredSection = search !== '' && inProgress.length === 0 ? 'published' : 'inProgress';

  const renderEntry = (section: 'inProgress' | 'published') => (entry: LibraryEntry, index: number) =>
    entry.type === 'book' ? (
      <BookCard
        key={entry.book.bookId}
        book={entry.book}
        status={syncStatusOf(entry.book.bookId, offline, lists)}
        syncAction={syncAction}
        onOpen={() => void openBook(entry.book)}
        onDelete={() => setDeleting(entry.book)}
        guideAnchors={section === anchoredSection && index === 0}
      />
    ) : (
      <SeriesCard key={entry.series.id} series={entry.series} onOpen={() => setOpenSeries(entry.series)} />
    );

  return (
    <div className="flex h-full flex-col overflow-y-auto">
      {session.user && (
        <div className="sticky top-0 z-10 flex justify-center bg-darkest-background/90 px-8 py-4 backdrop-blur">
          <SearchBar value={search} onChange={setSearch} />
        </div>
      )}
      <div className="flex flex-col gap-8 px-8 pt-4 pb-10">
        {nothingFound ? (
          <div className="flex flex-col items-center gap-4 py-16 text-center">
            <BookOpen size={56} strokeWidth={1.25} className="text-primary" aria-hidden />
            <h2 className="font-display text-2xl text-text-primary">{t('welcomeWritingWorkshop')}</h2>
            <p className="max-w-lg text-text-secondary">{t('whitePageText')}</p>
          </div>
        ) : (
          <>
            <header className="flex flex-col gap-1">
              <h1 className="font-display text-4xl text-text-primary">{t('library')}</h1>
              <p className="text-text-secondary italic">{t('booksAreMirrors')}</p>
            </header>
            {/* The library loads again whenever a synchronisation list changes:
                the cards shown stay meanwhile, and with them a badge's running
                upload or download. */}
            {loading && !hasEntries ? (
              <LibrarySkeleton />
            ) : (
              <>
                {(search === '' || inProgress.length > 0) && (
                  <LibrarySection
                    title={t('inProgress')}
                    entries={inProgress}
                    renderEntry={renderEntry('inProgress')}
                    onAdd={() => setAdding(true)}
                    guideAnchor={anchoredSection === 'inProgress'}
                  />
                )}
                {published.length > 0 && (
                  <LibrarySection title={t('published')} entries={published} renderEntry={renderEntry('published')} guideAnchor={anchoredSection === 'published'} />
                )}
              </>
            )}
          </>
        )}
      </div>
      {adding && <AddWorkDialog onClose={() => setAdding(false)} />}
      {deleting && (
        <ConfirmDialog
          type="danger"
          title="Suppression du livre"
          message="Vous être sur le point de supprimer votre livre définitivement."
          confirmText="Supprimer"
          cancelText="Annuler"
          onCancel={() => setDeleting(null)}
          onConfirm={() => {
            const book = deleting;
            void deleteBook(book).then((deleted) => {
              if (deleted) setDeleting(null);
            });
          }}
        />
      )}
      {openSeries && (
        <Suspense fallback={null}>
          <SeriesDetailDialog series={openSeries} onClose={() => setOpenSeries(null)} onOpenBook={(book) => void openBook(book)} />
        </Suspense>
      )}
      {tour.showing && !adding && <GuidedTour stepId={0} steps={tour.steps} onComplete={() => void tour.complete()} onClose={tour.close} />}
    </div>
  );
}
