import { Trash2 } from 'lucide-react';

import { Badge } from '../components/Badge';
import { useTranslations } from '../i18n/useTranslations';
import type { SyncStatus } from './bookStatus';
import { BookSyncBadge, type SyncAction } from './BookSyncBadge';
import type { DisplayBook } from './library';

interface Props {
  book: DisplayBook;
  status?: SyncStatus;
  syncAction?: SyncAction;
  showPublished?: boolean;
  onOpen: () => void;
  onDelete?: () => void;
  // the first card of the first section carries the tours' anchors
  guideAnchors?: boolean;
}

// One book of the library as a 2:3 card: its cover or its initial, the
// sync badge, title and subtitle, and on hover the trash button.
export function BookCard({ book, status, syncAction, showPublished = false, onOpen, onDelete, guideAnchors = false }: Props) {
  const t = useTranslations('bookCard');
  const tc = useTranslations('common');
  const initial = book.title.charAt(0).toUpperCase();
  return (
    <div
      role="button"
      tabIndex={0}
      aria-label={book.title}
      data-guide={guideAnchors ? 'book-card' : undefined}
      data-book-id={book.bookId}
      onClick={onOpen}
      onKeyDown={(event) => {
        if (event.key === 'Enter') onOpen();
      }}
      className="group relative aspect-[2/3] w-full cursor-pointer overflow-hidden rounded-2xl border border-secondary bg-tertiary shadow-lg transition-shadow duration-200 hover:shadow-2xl hover:border-primary/50"
    >
      {book.coverImage ? (
        <img src={book.coverImage} alt={book.title || t('noCoverAlt')} className="h-full w-full object-cover" />
      ) : (
        <div className="flex h-full w-full items-center justify-center bg-gradient-to-br from-secondary to-dark-background">
          <span aria-hidden className="font-display text-6xl text-primary/80">
            {initial}
          </span>
        </div>
      )}
      <div className="absolute top-2 left-2 flex items-center gap-1.5">
        {status && <BookSyncBadge bookId={book.bookId} status={status} action={syncAction} />}
        {showPublished && book.isPublished && (
          <Badge variant="success" size="sm">
            {t('published')}
          </Badge>
        )}
      </div>
      {onDelete && (
        <button
          type="button"
          data-guide={guideAnchors ? 'bottom-book-card' : undefined}
          aria-label={`${tc('delete')} ${book.title}`}
          onClick={(event) => {
            event.stopPropagation();
            onDelete();
          }}
          className="absolute top-2 right-2 inline-flex h-8 w-8 cursor-pointer items-center justify-center rounded-lg bg-black/50 text-white opacity-0 transition-opacity duration-200 group-hover:opacity-100 focus:opacity-100 hover:bg-error"
        >
          <Trash2 size={15} aria-hidden />
        </button>
      )}
      <div className="absolute inset-x-0 bottom-0 bg-gradient-to-t from-black/85 via-black/60 to-transparent px-3 pt-8 pb-3 text-white">
        <p className="truncate font-semibold">{book.title}</p>
        {book.subTitle && <p className="truncate text-xs text-white/75">{book.subTitle}</p>}
      </div>
    </div>
  );
}
