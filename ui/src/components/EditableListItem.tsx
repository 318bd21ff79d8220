import { Check, ChevronDown, ChevronUp, Pencil, Trash2, X, type LucideIcon } from 'lucide-react';
import { useState } from 'react';

import { useTranslations } from '../i18n/useTranslations';

type ItemId = string | number;

interface Props {
  id: ItemId;
  text: string;
  selectedId?: ItemId | null;
  icon?: LucideIcon;
  // the entry's place in its list, shown in a small box when not negative
  numericalIdentifier?: number | null;
  onClick?: () => void;
  isEditable?: boolean;
  handleUpdate?: (id: ItemId, text: string, number: number) => void;
  handleDelete?: (id: string) => void;
  // called at once on every change of the number while editing
  onReorder?: (id: ItemId, number: number) => void;
}

const actionButton = 'inline-flex h-7 w-7 shrink-0 cursor-pointer items-center justify-center rounded-lg transition-colors duration-200';

// One row of a side panel's list. With `isEditable`, hovering offers edit
// and delete; editing changes the text and, one step at a time, the number.
export function EditableListItem({ id, text, selectedId, icon: Icon, numericalIdentifier, onClick, isEditable = false, handleUpdate, handleDelete, onReorder }: Props) {
  const t = useTranslations('common');
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState(text);
  const [number, setNumber] = useState(numericalIdentifier ?? 0);
  const shownNumber = typeof numericalIdentifier === 'number' && numericalIdentifier >= 0 ? numericalIdentifier : null;
  const selected = selectedId !== undefined && selectedId !== null && selectedId === id;

  const startEditing = () => {
    setDraft(text);
    setNumber(numericalIdentifier ?? 0);
    setEditing(true);
  };
  const step = (by: number) => {
    const next = Math.max(0, number + by);
    if (next === number) return;
    setNumber(next);
    onReorder?.(id, next);
  };
  const confirm = () => {
    handleUpdate?.(id, draft, number);
    setEditing(false);
  };

  const numberBox = (value: number) => (
    <span className="inline-flex h-6 min-w-6 shrink-0 items-center justify-center rounded-md bg-secondary px-1.5 text-xs font-semibold text-text-secondary">{value}</span>
  );

  return (
    <div
      data-selected={selected || undefined}
      className={`group flex items-center gap-2 rounded-xl border px-3 py-2 text-sm transition-colors duration-200 ${
        selected ? 'border-primary/40 bg-primary/15 text-primary' : 'border-transparent text-text-primary hover:bg-secondary/60'
      }`}
    >
      {Icon && <Icon size={16} strokeWidth={1.75} className="shrink-0" aria-hidden />}
      {editing ? (
        <>
          {shownNumber !== null && (
            <span className="flex shrink-0 items-center gap-0.5">
              <button type="button" aria-label="-1" onClick={() => step(-1)} className={`${actionButton} text-muted hover:bg-secondary hover:text-text-primary`}>
                <ChevronDown size={14} aria-hidden />
              </button>
              {numberBox(number)}
              <button type="button" aria-label="+1" onClick={() => step(1)} className={`${actionButton} text-muted hover:bg-secondary hover:text-text-primary`}>
                <ChevronUp size={14} aria-hidden />
              </button>
            </span>
          )}
          <input
            autoFocus
            aria-label={t('edit')}
            value={draft}
            onChange={(event) => setDraft(event.target.value)}
            className="min-w-0 flex-1 rounded-lg border border-secondary bg-darkest-background px-2 py-1 text-text-primary focus:border-primary focus:outline-none"
          />
          <button type="button" aria-label={t('confirm')} onClick={confirm} className={`${actionButton} text-success hover:bg-success/15`}>
            <Check size={15} aria-hidden />
          </button>
          <button type="button" aria-label={t('cancel')} onClick={() => setEditing(false)} className={`${actionButton} text-muted hover:bg-secondary hover:text-text-primary`}>
            <X size={15} aria-hidden />
          </button>
        </>
      ) : (
        <>
          {shownNumber !== null && numberBox(shownNumber)}
          <button type="button" onClick={onClick} className="min-w-0 flex-1 cursor-pointer truncate text-left">
            {text}
          </button>
          {isEditable && (
            <span className="flex shrink-0 gap-0.5 opacity-0 transition-opacity duration-200 group-focus-within:opacity-100 group-hover:opacity-100">
              <button type="button" aria-label={t('edit')} onClick={startEditing} className={`${actionButton} text-muted hover:bg-secondary hover:text-text-primary`}>
                <Pencil size={14} aria-hidden />
              </button>
              <button type="button" aria-label={t('delete')} onClick={() => handleDelete?.(String(id))} className={`${actionButton} text-error hover:bg-error/15`}>
                <Trash2 size={14} aria-hidden />
              </button>
            </span>
          )}
        </>
      )}
    </div>
  );
}
