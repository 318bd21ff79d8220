import { Plus } from 'lucide-react';
import { useRef, useState, type FocusEvent } from 'react';

import { useTranslations } from '../i18n/useTranslations';

interface Props {
  value: string;
  onChange: (value: string) => void;
  onAdd: () => void;
  placeholder?: string;
  // a number beside the text (an entry's place), shown while the row has the focus
  showNumericalInput?: boolean;
  numericalValue?: number;
  onNumericalChange?: (value: number) => void;
  readOnly?: boolean;
}

// The row under a list that adds an entry to it: Enter, or the plus button
// shown while the row has the focus, adds what was typed.
export function AddItemInput({ value, onChange, onAdd, placeholder, showNumericalInput = false, numericalValue, onNumericalChange, readOnly = false }: Props) {
  const t = useTranslations('common');
  const [focused, setFocused] = useState(false);
  const input = useRef<HTMLInputElement>(null);

  const add = () => {
    onAdd();
    setFocused(false);
    input.current?.blur();
  };
  // Focus moving between the row's own fields keeps it open.
  const leave = (event: FocusEvent<HTMLDivElement>) => {
    if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setFocused(false);
  };

  return (
    <div
      onFocus={() => setFocused(true)}
      onBlur={leave}
      className={`flex items-center gap-2 rounded-xl border px-3 py-2 transition-colors duration-200 ${focused ? 'border-primary bg-darkest-background' : 'border-secondary bg-dark-background'}`}
    >
      {focused && showNumericalInput && (
        <input
          type="number"
          min={0}
          aria-label="#"
          value={numericalValue ?? 0}
          onChange={(event) => onNumericalChange?.(Number(event.target.value))}
          className="w-14 shrink-0 rounded-lg border border-secondary bg-tertiary px-2 py-1 text-sm text-text-primary focus:border-primary focus:outline-none"
        />
      )}
      <input
        ref={input}
        value={readOnly && !focused ? '' : value}
        readOnly={readOnly}
        placeholder={placeholder}
        aria-label={placeholder}
        onChange={(event) => onChange(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            add();
          }
        }}
        className="min-w-0 flex-1 bg-transparent text-sm text-text-primary placeholder:text-text-dimmed focus:outline-none"
      />
      {focused && (
        <button
          type="button"
          aria-label={t('create')}
          // keeps the focus in the field, so the row stays open until the click
          onMouseDown={(event) => event.preventDefault()}
          onClick={add}
          className="inline-flex h-7 w-7 shrink-0 cursor-pointer items-center justify-center rounded-lg bg-primary-dark text-white transition-colors duration-200 hover:bg-primary"
        >
          <Plus size={16} aria-hidden />
        </button>
      )}
    </div>
  );
}
