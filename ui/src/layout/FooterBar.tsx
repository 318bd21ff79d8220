import { BookOpen, FileStack, Pilcrow, Type, type LucideIcon } from 'lucide-react';
import { useDeferredValue, useMemo } from 'react';

import { useBook, useChapter, useEditor } from '../book/BookContext';
import { countPages, countParagraphs, countWords } from '../editor/documentCounts';
import { useTranslations } from '../i18n/useTranslations';

const versionKeys: Record<number, string> = { 1: 'prompt', 2: 'draft', 3: 'refine', 4: 'review', 5: 'final' };

function Figure({ icon: Icon, value, label }: { icon: LucideIcon; value: number; label: string }) {
  return (
    <span className="flex items-center gap-1.5" data-testid={`footer-${label}`}>
      <Icon size={13} aria-hidden />
      <span className="font-semibold text-text-primary">{value.toLocaleString()}</span>
      <span>{label}</span>
    </span>
  );
}

// The bar at the window's foot: the open book and chapter, and the counts
// of the editor's document, computed again whenever the document changes.
// Counting a long chapter takes milliseconds: it waits behind the typing,
// never in front of the next key.
export function FooterBar() {
  const t = useTranslations();
  const { book } = useBook();
  const { chapter } = useChapter();
  const { editor } = useEditor();
  const doc = useDeferredValue(editor?.state.doc);
  const counts = useMemo(() => {
    if (!doc) return { words: 0, paragraphs: 0 };
    return { words: countWords(doc), paragraphs: countParagraphs(doc) };
  }, [doc]);

  const versionKey = versionKeys[chapter?.chapterContent?.version ?? 0];
  return (
    <footer className="flex h-8 shrink-0 items-center justify-between gap-4 border-t border-secondary bg-tertiary px-4 text-xs text-muted" data-testid="footer-bar">
      <div className="flex min-w-0 items-center gap-2 truncate">
        {book ? (
          <>
            <BookOpen size={13} aria-hidden />
            <span className="truncate text-text-secondary">{book.title}</span>
            {chapter && (
              <>
                <span aria-hidden>·</span>
                <span className="truncate">{chapter.title}</span>
                <span aria-hidden>·</span>
                <span>{versionKey ? t(`chapterVersions.${versionKey}`) : ''}</span>
              </>
            )}
          </>
        ) : (
          <span>{`${t('inkarnFooterBar.madeWith')} Velkora`}</span>
        )}
      </div>
      {(book || chapter) && (
        <div className="flex shrink-0 items-center gap-4">
          <Figure icon={Type} value={counts.words} label={t('inkarnFooterBar.words')} />
          <Figure icon={FileStack} value={countPages(counts.words)} label={t('inkarnFooterBar.pages')} />
          <Figure icon={Pilcrow} value={counts.paragraphs} label={t('inkarnFooterBar.paragraphs')} />
        </div>
      )}
    </footer>
  );
}
