// The list of notes: search by title and a tag filter (a selector on the
// page, chips in the panel), rows with their first tags.
import { Plus, Search, StickyNote, Tags } from 'lucide-react';
import { useState } from 'react';

import { Badge } from '../components/Badge';
import { Button } from '../components/Button';
import { EmptyState } from '../components/EmptyState';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { dynamicBorderLeftClass } from '../story-bible/dynamicStyles';
import { EntityListItem } from '../story-bible/EntityListItem';
import { TagChip } from '../story-bible/TagChip';
import { ALL_TAGS, filterNotes, type ListNote } from './noteModel';
import type { NotesData } from './useNotes';

function RowTags({ note, shown }: { note: ListNote; shown: number }) {
  if (note.tags.length === 0) return null;
  const rest = note.tags.length - shown;
  return (
    <span className="flex shrink-0 items-center gap-1">
      {note.tags.slice(0, shown).map((tag, index) => (
        <TagChip key={`${tag.id}-${index}`} tag={tag} size="sm" />
      ))}
      {rest > 0 && (
        <Badge variant="muted" size="sm">
          +{rest}
        </Badge>
      )}
    </span>
  );
}

function SearchField({ value, onChange, compact }: { value: string; onChange: (value: string) => void; compact: boolean }) {
  const t = useTranslations();
  return (
    <div className="relative flex-1">
      <Search size={compact ? 14 : 16} className="absolute left-3 top-1/2 -translate-y-1/2 text-muted" aria-hidden />
      <input
        aria-label={t('noteList.search')}
        placeholder={t('noteList.search')}
        value={value}
        onChange={(event) => onChange(event.target.value)}
        className={`w-full rounded-lg border border-secondary bg-dark-background pr-3 text-sm text-text-primary placeholder:text-muted ${compact ? 'py-1.5 pl-8' : 'py-2 pl-9'}`}
      />
    </div>
  );
}

function FilterChips({ data, filter, setFilter }: { data: NotesData; filter: string; setFilter: (id: string) => void }) {
  const t = useTranslations();
  const chip = (active: boolean) =>
    `rounded-full border px-2.5 py-0.5 text-xs font-medium ${active ? 'border-primary bg-primary text-text-primary' : 'border-secondary text-text-secondary hover:bg-secondary'}`;
  return (
    <div className="flex flex-wrap gap-1.5">
      <button type="button" aria-pressed={filter === ALL_TAGS} className={chip(filter === ALL_TAGS)} onClick={() => setFilter(ALL_TAGS)}>
        {t('noteList.allTags')}
      </button>
      {data.tags.slice(0, 4).map((tag) => {
        const active = filter === tag.id;
        const border = !active && tag.color ? dynamicBorderLeftClass(tag.color) : '';
        return (
          <button key={tag.id} type="button" aria-pressed={active} className={`${chip(active)} ${border}`} onClick={() => setFilter(active ? ALL_TAGS : tag.id)}>
            {tag.name}
          </button>
        );
      })}
      <button type="button" className={`${chip(false)} inline-flex items-center gap-1`} onClick={() => data.setShowTagManager(true)}>
        <Tags size={12} aria-hidden />
        {t('noteList.manageTags')}
      </button>
    </div>
  );
}

export function NoteListView({ data, compact = false }: { data: NotesData; compact?: boolean }) {
  const t = useTranslations();
  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<string>(ALL_TAGS);
  const shown = filterNotes(data.notes, search, filter);
  return (
    <div className="flex flex-col gap-3">
      {compact ? (
        <>
          <div className="flex items-center gap-2">
            <SearchField value={search} onChange={setSearch} compact />
            <Button variant="primary" size="sm" icon={Plus} onClick={data.addNewNote}>
              {t('noteList.add')}
            </Button>
          </div>
          <FilterChips data={data} filter={filter} setFilter={setFilter} />
        </>
      ) : (
        <div className="flex items-center gap-2">
          <SearchField value={search} onChange={setSearch} compact={false} />
          <select
            aria-label={t('noteList.allTags')}
            value={filter}
            onChange={(event) => setFilter(event.target.value)}
            className="rounded-lg border border-secondary bg-dark-background px-3 py-2 text-sm text-text-primary"
          >
            <option value={ALL_TAGS}>{t('noteList.allTags')}</option>
            {data.tags.map((tag) => (
              <option key={tag.id} value={tag.id}>
                {tag.name}
              </option>
            ))}
          </select>
          <IconButton icon={Tags} tooltip={t('noteList.manageTags')} onClick={() => data.setShowTagManager(true)} />
          <IconButton icon={Plus} variant="primary" tooltip={t('noteList.add')} onClick={data.addNewNote} />
        </div>
      )}
      {shown.length === 0 ? (
        <EmptyState icon={StickyNote} title={t('noteList.noNotes')} description={t('noteList.noNotesDescription')} />
      ) : (
        <div className={`flex flex-col ${compact ? 'gap-1' : 'gap-2'}`}>
          {shown.map((note) => (
            <EntityListItem
              key={note.id}
              size={compact ? 'sm' : 'md'}
              variant={compact ? 'transparent' : 'default'}
              avatar={<StickyNote size={compact ? 16 : 20} className="shrink-0 text-primary" aria-hidden />}
              title={note.title}
              subtitle={note.content.split('\n')[0]}
              extra={<RowTags note={note} shown={compact ? 2 : 3} />}
              onClick={() => void data.enterDetailMode(note)}
            />
          ))}
        </div>
      )}
    </div>
  );
}
