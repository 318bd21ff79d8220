// A note read: its title (a title card on the page), the owner buttons when
// the book is in a series, its content and its tags.
import { StickyNote } from 'lucide-react';

import { useTranslations } from '../i18n/useTranslations';
import { DetailHeroSection } from '../story-bible/DetailHeroSection';
import { TagChip } from '../story-bible/TagChip';
import { tagsOfNote, type SelectedNote } from './noteModel';
import { ScopeButtons } from './NoteFrame';
import type { NotesData } from './useNotes';

export function NoteDetailView({ data, note, compact = false }: { data: NotesData; note: SelectedNote; compact?: boolean }) {
  const t = useTranslations();
  const chips = tagsOfNote(note.tags, data.tags).map((tag) => <TagChip key={tag.id} tag={tag} size="sm" />);
  const id = note.id;
  return (
    <div className="flex flex-col gap-4">
      {compact ? (
        <h4 className="font-display text-lg text-text-primary">{note.title}</h4>
      ) : (
        <DetailHeroSection icon={StickyNote} title={note.title || '—'}>
          {chips.length > 0 && <div className="flex flex-wrap gap-1">{chips}</div>}
        </DetailHeroSection>
      )}
      {data.canChooseScope && id && (
        <ScopeButtons current={note.seriesId ? 'series' : 'book'} onChoose={(scope) => void data.moveNote(id, scope)} tooltips />
      )}
      {note.content ? (
        <p className="whitespace-pre-wrap text-sm text-text-primary">{note.content}</p>
      ) : (
        <p className="text-sm italic text-muted">{t('noteDetail.noContent')}</p>
      )}
      {compact && chips.length > 0 && (
        <div className="flex flex-col gap-1">
          <span className="text-xs font-medium text-text-secondary">{t('noteDetail.tags')}</span>
          <div className="flex flex-wrap gap-1">{chips}</div>
        </div>
      )}
    </div>
  );
}
