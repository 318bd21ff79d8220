import { Book } from 'lucide-react';

import { useBook } from '../book/BookContext';
import { ChapterList } from '../chapters/ChapterList';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from './IconButton';
import { SidePanel } from './SidePanel';
import { useBookPanel } from './useBookPanel';

// The left bar exists only while a book is open: the structure component
// and its panel with the chapter list.
export function LeftBar() {
  const t = useTranslations('inkarnLeftBar.editorComponents');
  const { book } = useBook();
  const [open, setOpen] = useBookPanel<'structure'>();
  if (!book) return null;
  const title = t('structure.title');
  const structureOpen = open === 'structure';
  return (
    <aside id="left-panel-container" data-guide="left-panel-container" className="flex shrink-0">
      <div className="flex w-14 flex-col items-center gap-2 py-3">
        <IconButton icon={Book} tooltip={title} selected={structureOpen} onClick={() => setOpen(structureOpen ? null : 'structure')} />
      </div>
      {structureOpen && (
        <SidePanel icon={Book} title={title} onClose={() => setOpen(null)} className="w-80 min-w-80">
          <ChapterList />
        </SidePanel>
      )}
    </aside>
  );
}
