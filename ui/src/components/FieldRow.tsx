import { Plus, Trash2, type LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

import { Badge } from './Badge';
import { Button } from './Button';

interface Props {
  fieldName?: string;
  icon?: LucideIcon;
  // the control of the row
  input: ReactNode;
  action?: () => void;
  actionLabel?: string;
  actionIcon?: LucideIcon;
  hint?: string;
  addButtonCallBack?: () => void;
  isAddButtonDisabled?: boolean;
  removeButtonCallBack?: () => void;
  // the label under which the add and remove buttons are named
  addLabel?: string;
  removeLabel?: string;
  centered?: boolean;
}

const iconButton = 'inline-flex h-10 w-10 shrink-0 items-center justify-center rounded-xl transition-colors duration-200';

// One labelled field of a form: a heading line (name, an optional action
// and a hint) over the control with its optional add and remove buttons.
export function FieldRow({
  fieldName,
  icon: Icon,
  input,
  action,
  actionLabel,
  actionIcon,
  hint,
  addButtonCallBack,
  isAddButtonDisabled = false,
  removeButtonCallBack,
  addLabel,
  removeLabel,
  centered = false,
}: Props) {
  const hasTop = fieldName || (action && actionIcon) || hint;
  return (
    <div className={`flex flex-col gap-2 ${centered ? 'items-center text-center' : ''}`}>
      {hasTop && (
        <div className={`flex flex-wrap items-center gap-2 ${centered ? 'justify-center' : 'justify-between'}`}>
          {fieldName && (
            <h4 className="flex items-center gap-2 text-sm font-semibold text-text-secondary">
              {Icon && <Icon size={16} className="text-primary" aria-hidden />}
              {fieldName}
            </h4>
          )}
          {action && actionIcon && (
            <Button variant="secondary" size="sm" icon={actionIcon} onClick={action}>
              {actionLabel}
            </Button>
          )}
          {hint && (
            <Badge variant="muted" size="sm">
              {hint}
            </Badge>
          )}
        </div>
      )}
      <div className={`flex w-full items-center gap-2 ${centered ? 'justify-center' : ''}`}>
        <div className="min-w-0 flex-1">{input}</div>
        {addButtonCallBack && (
          <button
            type="button"
            aria-label={addLabel ?? '+'}
            title={addLabel}
            disabled={isAddButtonDisabled}
            onClick={addButtonCallBack}
            className={`${iconButton} text-muted hover:bg-primary/10 hover:text-primary ${isAddButtonDisabled ? 'cursor-not-allowed opacity-50' : 'cursor-pointer'}`}
          >
            <Plus size={18} aria-hidden />
          </button>
        )}
        {removeButtonCallBack && (
          <button
            type="button"
            aria-label={removeLabel ?? '-'}
            title={removeLabel}
            onClick={removeButtonCallBack}
            className={`${iconButton} cursor-pointer text-error hover:bg-error/15`}
          >
            <Trash2 size={18} aria-hidden />
          </button>
        )}
      </div>
    </div>
  );
}
