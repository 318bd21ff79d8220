import { Eye, EyeOff } from 'lucide-react';
import type { KeyboardEvent } from 'react';

import { pinDigits } from './pinRules';

interface Props {
  id: string;
  label?: string;
  value: string;
  onValue: (value: string) => void;
  shown: boolean;
  // The eye button; absent on a field that follows another one's.
  onToggleShown?: () => void;
  placeholder: string;
  disabled?: boolean;
  autoFocus?: boolean;
  onEnter?: () => void;
  toggleLabel?: string;
}

// A PIN field: digits only, at most eight, masked unless shown.
export function PinField({ id, label, value, onValue, shown, onToggleShown, placeholder, disabled, autoFocus, onEnter, toggleLabel }: Props) {
  const keyDown = (event: KeyboardEvent) => {
    if (event.key === 'Enter' && onEnter) {
      event.preventDefault();
      onEnter();
    }
  };
  return (
    <div className="flex flex-col gap-1.5">
      {label && (
        <label htmlFor={id} className="text-sm font-semibold">
          {label}
        </label>
      )}
      <div className="relative">
        <input
          id={id}
          aria-label={label ? undefined : placeholder}
          type={shown ? 'text' : 'password'}
          inputMode="numeric"
          autoComplete="off"
          maxLength={8}
          value={value}
          placeholder={placeholder}
          disabled={disabled}
          autoFocus={autoFocus}
          onKeyDown={keyDown}
          onChange={(event) => onValue(pinDigits(event.target.value))}
          className="w-full rounded-xl border border-secondary bg-darkest-background px-4 py-3 pr-12 text-center font-mono text-xl tracking-[0.5em] text-text-primary placeholder:tracking-normal placeholder:text-text-dimmed focus:border-primary focus:ring-2 focus:ring-primary/25 focus:outline-none disabled:opacity-60"
        />
        {onToggleShown && (
          <button
            type="button"
            onClick={onToggleShown}
            aria-label={toggleLabel ?? 'PIN'}
            aria-pressed={shown}
            className="absolute top-1/2 right-3 -translate-y-1/2 cursor-pointer rounded-md p-1 text-muted hover:text-text-primary"
          >
            {shown ? <EyeOff size={18} aria-hidden /> : <Eye size={18} aria-hidden />}
          </button>
        )}
      </div>
    </div>
  );
}

export function DialogError({ text }: { text: string }) {
  if (text === '') return null;
  return (
    <p role="alert" className="rounded-xl border border-error/40 bg-error/10 px-4 py-2.5 text-sm text-error">
      {text}
    </p>
  );
}
