// The tag manager of the story-bible screens: an add card, the list of tags
// with their edit and delete buttons, and the two dialogs. Every text comes
// from the screen that uses it, in its own catalogue namespace; the
// callbacks answer a truthy value when the change was stored and report
// their own failures.
import { Check, Pencil, Plus, Tag as TagIcon, Trash2 } from 'lucide-react';
import { useId, useState } from 'react';

import { Button } from '../components/Button';
import { TextInput } from '../components/TextInput';
import { IconButton } from '../layout/IconButton';
import { ModalDialog } from '../layout/ModalDialog';
import { dynamicBgClass } from './dynamicStyles';
import { TagChip } from './TagChip';
import { defaultTagColor, tagColorPalette, type Tag } from './tagPalette';

export { TagChip } from './TagChip';
export { tagColorPalette, type Tag } from './tagPalette';
export { emptySpell, spellPowerLevelOptions } from './spellForm';

export interface TagManagerTexts {
  addTagTitle: string;
  tagNameLabel: string;
  tagNamePlaceholder: string;
  tagColorLabel: string;
  noTagsLabel: string;
  editTagTitle: string;
  previewLabel: string;
  deleteTagTitle: string;
  deleteLabel: string;
  confirmDeleteMessage: string;
  confirmText: string;
  cancelText: string;
}

interface Props extends TagManagerTexts {
  tags: Tag[];
  onCreateTag: (name: string, color: string) => Promise<unknown>;
  onUpdateTag: (id: string, name: string, color: string) => Promise<unknown>;
  onDeleteTag: (id: string) => Promise<unknown>;
  onSuccessAdd?: () => void;
  onSuccessUpdate?: () => void;
  onSuccessDelete?: () => void;
}

// The palette as round swatches, the chosen one ringed.
export function Swatches({ chosen, onChoose }: { chosen: string; onChoose: (colour: string) => void }) {
  return (
    <div className="flex flex-wrap gap-2" role="radiogroup">
      {tagColorPalette.map((colour) => (
        <button
          key={colour}
          type="button"
          role="radio"
          aria-checked={colour === chosen}
          aria-label={colour}
          onClick={() => onChoose(colour)}
          className={`h-7 w-7 rounded-full ${dynamicBgClass(colour)} ${colour === chosen ? 'ring-2 ring-text-primary ring-offset-2 ring-offset-tertiary' : ''}`}
        />
      ))}
    </div>
  );
}

function NameField({ label, placeholder, value, onChange }: { label: string; placeholder: string; value: string; onChange: (value: string) => void }) {
  const id = useId();
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={id} className="text-xs font-medium text-text-secondary">
        {label}
      </label>
      <TextInput id={id} label={label} value={value} placeholder={placeholder} setValue={(event) => onChange(event.target.value)} />
    </div>
  );
}

export function TagManager(props: Props) {
  const { tags, onCreateTag, onUpdateTag, onDeleteTag, onSuccessAdd, onSuccessUpdate, onSuccessDelete } = props;
  const [newName, setNewName] = useState('');
  const [newColour, setNewColour] = useState(defaultTagColor);
  const [editing, setEditing] = useState<{ tag: Tag; name: string; colour: string } | null>(null);
  const [deleting, setDeleting] = useState<Tag | null>(null);

  const create = async () => {
    const name = newName.trim();
    if (!name) return;
    if (!(await onCreateTag(name, newColour))) return;
    setNewName('');
    setNewColour(defaultTagColor);
    onSuccessAdd?.();
  };

  const confirmEdit = async () => {
    if (!editing) return;
    const name = editing.name.trim();
    if (!name) return;
    if (!(await onUpdateTag(editing.tag.id, name, editing.colour))) return;
    setEditing(null);
    onSuccessUpdate?.();
  };

  const confirmDelete = async () => {
    if (!deleting) return;
    if (!(await onDeleteTag(deleting.id))) return;
    setDeleting(null);
    onSuccessDelete?.();
  };

  return (
    <div className="flex flex-col gap-4">
      <section className="flex flex-col gap-3 rounded-xl border border-secondary bg-dark-background p-4">
        <h4 className="text-sm font-semibold text-text-primary">{props.addTagTitle}</h4>
        <NameField label={props.tagNameLabel} placeholder={props.tagNamePlaceholder} value={newName} onChange={setNewName} />
        <span className="text-xs font-medium text-text-secondary">{props.tagColorLabel}</span>
        <Swatches chosen={newColour} onChoose={setNewColour} />
        <Button variant="primary" icon={Plus} fullWidth disabled={newName.trim() === ''} onClick={() => void create()}>
          {props.addTagTitle}
        </Button>
      </section>

      {tags.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-6 text-sm text-muted">
          <TagIcon size={28} aria-hidden />
          {props.noTagsLabel}
        </div>
      ) : (
        <ul className="flex max-h-[calc(100vh-500px)] flex-col gap-2 overflow-y-auto">
          {tags.map((tag) => (
            <li key={tag.id} className="flex items-center gap-2">
              <span className="min-w-0 flex-1">
                <TagChip tag={tag} />
              </span>
              <IconButton
                icon={Pencil}
                size="sm"
                tooltip={props.editTagTitle}
                onClick={() => setEditing({ tag, name: tag.name, colour: tag.color || defaultTagColor })}
              />
              <IconButton icon={Trash2} size="sm" variant="danger" tooltip={props.deleteTagTitle} onClick={() => setDeleting(tag)} />
            </li>
          ))}
        </ul>
      )}

      {editing && (
        <ModalDialog
          title={props.editTagTitle}
          icon={Check}
          size="sm"
          onClose={() => setEditing(null)}
          onConfirm={() => void confirmEdit()}
          confirmText={props.confirmText}
          cancelText={props.cancelText}
        >
          <div className="flex flex-col gap-3">
            <NameField
              label={props.tagNameLabel}
              placeholder={props.tagNamePlaceholder}
              value={editing.name}
              onChange={(name) => setEditing({ ...editing, name })}
            />
            <span className="text-xs font-medium text-text-secondary">{props.tagColorLabel}</span>
            <Swatches chosen={editing.colour} onChoose={(colour) => setEditing({ ...editing, colour })} />
            <span className="text-xs font-medium text-text-secondary">{props.previewLabel}</span>
            <TagChip tag={{ id: editing.tag.id, name: editing.name.trim() || editing.tag.name, color: editing.colour }} />
          </div>
        </ModalDialog>
      )}

      {deleting && (
        <ModalDialog
          title={props.deleteTagTitle}
          icon={Trash2}
          size="sm"
          onClose={() => setDeleting(null)}
          footer={
            <>
              <Button variant="secondary" onClick={() => setDeleting(null)}>
                {props.cancelText}
              </Button>
              <Button variant="danger" onClick={() => void confirmDelete()}>
                {props.deleteLabel}
              </Button>
            </>
          }
        >
          <div className="flex flex-col gap-3">
            <p className="text-sm text-text-secondary">{props.confirmDeleteMessage}</p>
            <TagChip tag={deleting} />
          </div>
        </ModalDialog>
      )}
    </div>
  );
}
