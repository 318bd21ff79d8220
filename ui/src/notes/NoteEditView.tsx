// A note written: title and content, the owner of a new note, and its tags
// (picked from the book's and the series' tags, or created from the typed
// text with a colour of the palette).
import { Plus } from 'lucide-react';
import { useState } from 'react';

import { Button } from '../components/Button';
import { useTranslations } from '../i18n/useTranslations';
import { dynamicBgAlphaClass, dynamicBgClass, dynamicBorderAlphaClass, dynamicTextClass } from '../story-bible/dynamicStyles';
import { TextArea, TextField } from '../story-bible/fields';
import { TagChip } from '../story-bible/TagChip';
import { defaultTagColor, tagColorPalette, type Tag } from '../story-bible/tagPalette';
import { tagsOfNote, type SelectedNote } from './noteModel';
import { ScopeButtons } from './NoteFrame';
import type { NotesData } from './useNotes';

// A tag offered for the note: drawn in its colour, lightly tinted behind.
function tagLook(tag: Tag) {
  if (!tag.color) return `${dynamicBgAlphaClass('#51AE84', '20')} ${dynamicBorderAlphaClass('#51AE84', '50')} text-primary`;
  return `${dynamicBgAlphaClass(tag.color, '20')} ${dynamicBorderAlphaClass(tag.color, '50')} ${dynamicTextClass(tag.color)}`;
}

function Card({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section className="flex flex-col gap-3 rounded-xl border border-secondary bg-dark-background p-4">
      <h4 className="text-sm font-semibold text-text-primary">{title}</h4>
      {children}
    </section>
  );
}

function TagPicker({ data, note }: { data: NotesData; note: SelectedNote }) {
  const t = useTranslations();
  const [filter, setFilter] = useState('');
  const [creating, setCreating] = useState(false);
  const [colour, setColour] = useState(defaultTagColor);
  const wanted = filter.toLowerCase();
  const offered = data.tags.filter((tag) => !note.tags.includes(tag.id) && tag.name.toLowerCase().includes(wanted));
  const canCreate = filter.trim() !== '' && !data.tags.some((tag) => tag.name.toLowerCase() === wanted) && !creating;

  const confirm = async () => {
    const name = filter.trim();
    if (!name) return;
    const tag = await data.createTag(name, colour);
    if (!tag) return;
    data.updateNoteField('tags', [...note.tags, tag.id]);
    setFilter('');
    setCreating(false);
    setColour(defaultTagColor);
  };

  return (
    <Card title={t('noteDetail.tags')}>
      <div className="flex flex-wrap gap-1.5">
        {tagsOfNote(note.tags, data.tags).map((tag) => (
          <TagChip key={tag.id} tag={tag} size="sm" onRemove={() => data.updateNoteField('tags', note.tags.filter((id) => id !== tag.id))} />
        ))}
      </div>
      <input
        aria-label={t('noteDetail.addTag')}
        placeholder={t('noteDetail.addTag')}
        value={filter}
        onChange={(event) => setFilter(event.target.value)}
        className="w-full rounded-lg border border-secondary bg-background px-3 py-2 text-sm text-text-primary placeholder:text-muted"
      />
      <div className="flex flex-wrap gap-1.5">
        {offered.map((tag) => (
          <button
            key={tag.id}
            type="button"
            className={`rounded-full border px-2.5 py-0.5 text-xs font-medium ${tagLook(tag)}`}
            onClick={() => {
              data.updateNoteField('tags', [...note.tags, tag.id]);
              setFilter('');
            }}
          >
            {tag.name}
          </button>
        ))}
      </div>
      {canCreate && (
        <Button variant="secondary" size="sm" icon={Plus} onClick={() => setCreating(true)}>
          {t('noteDetail.createTag', { name: filter })}
        </Button>
      )}
      {creating && (
        <div className="flex flex-col gap-2 rounded-lg border border-secondary p-3">
          <TagChip tag={{ id: 'new', name: filter.trim() || filter, color: colour }} size="sm" />
          <div className="flex flex-wrap gap-2" role="radiogroup">
            {tagColorPalette.map((each) => (
              <button
                key={each}
                type="button"
                role="radio"
                aria-checked={each === colour}
                aria-label={each}
                onClick={() => setColour(each)}
                className={`h-6 w-6 rounded-full ${dynamicBgClass(each)} ${each === colour ? 'ring-2 ring-text-primary ring-offset-2 ring-offset-tertiary' : ''}`}
              />
            ))}
          </div>
          <div className="flex justify-end gap-2">
            <Button variant="secondary" size="sm" onClick={() => setCreating(false)}>
              {t('common.cancel')}
            </Button>
            <Button variant="primary" size="sm" onClick={() => void confirm()}>
              {t('common.confirm')}
            </Button>
          </div>
        </div>
      )}
    </Card>
  );
}

export function NoteEditView({ data, note }: { data: NotesData; note: SelectedNote }) {
  const t = useTranslations();
  return (
    <div className="flex flex-col gap-4">
      <Card title={t('noteDetail.basicInfo')}>
        <TextField
          label={t('noteDetail.title')}
          placeholder={t('noteDetail.titlePlaceholder')}
          value={note.title}
          onChange={(value) => data.updateNoteField('title', value)}
        />
        <TextArea
          label={t('noteDetail.content')}
          placeholder={t('noteDetail.contentPlaceholder')}
          value={note.content}
          onChange={(value) => data.updateNoteField('content', value)}
        />
      </Card>
      {note.id === null && data.canChooseScope && <ScopeButtons current={data.newNoteScope} onChoose={data.setNewNoteScope} />}
      <TagPicker data={data} note={note} />
    </div>
  );
}
