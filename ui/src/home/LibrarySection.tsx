import { Plus } from 'lucide-react';
import type { ReactNode } from 'react';

import { Badge } from '../components/Badge';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { sectionCounts, type LibraryEntry } from './library';

interface Props {
  title: string;
  entries: LibraryEntry[];
  renderEntry: (entry: LibraryEntry, index: number) => ReactNode;
  onAdd?: () => void;
  guideAnchor?: boolean;
}

export const cardGrid = 'grid grid-cols-[repeat(auto-fill,minmax(10.5rem,1fr))] gap-5';

// A section of the library: its title with the numbers of server and local
// books, then its cards, led by the add tile when it has one.
export function LibrarySection({ title, entries, renderEntry, onAdd, guideAnchor = false }: Props) {
  const t = useTranslations('bookList');
  const { isCurrentlyOffline } = useOfflineMode();
  const counts = sectionCounts(entries);
  return (
    <section aria-label={title} data-guide={guideAnchor ? 'book-category' : undefined} className="flex flex-col gap-4">
      <div className="flex items-center gap-3">
        <h2 className="font-display text-2xl text-text-primary">{title}</h2>
        {!isCurrentlyOffline() && (
          <span data-count="server">
            <Badge size="sm">{counts.server}</Badge>
          </span>
        )}
        {counts.local > 0 && (
          <span data-count="local">
            <Badge size="sm" variant="warning">
              {counts.local}
            </Badge>
          </span>
        )}
      </div>
      <div className={cardGrid}>
        {onAdd && (
          <button
            type="button"
            data-guide="add-book-tile"
            onClick={onAdd}
            className="flex aspect-[2/3] w-full cursor-pointer flex-col items-center justify-center gap-3 rounded-2xl border-2 border-dashed border-secondary bg-dark-background text-muted transition-colors duration-200 hover:border-primary hover:text-primary"
          >
            <Plus size={36} strokeWidth={1.5} aria-hidden />
            <span className="px-3 text-center text-sm font-semibold">{t('addBook')}</span>
          </button>
        )}
        {entries.map(renderEntry)}
      </div>
    </section>
  );
}

// What the library shows while it loads: six empty cards.
export function LibrarySkeleton() {
  return (
    <div className={cardGrid} aria-busy="true">
      {Array.from({ length: 6 }, (_, index) => (
        <div key={index} className="aspect-[2/3] w-full animate-pulse rounded-2xl bg-tertiary" />
      ))}
    </div>
  );
}
