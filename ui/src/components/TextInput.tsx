import type { ChangeEvent, FocusEvent } from 'react';

const sizes = {
  sm: 'text-xs px-3 py-1.5 rounded-lg',
  md: 'text-sm px-4 py-2.5 rounded-xl',
  lg: 'text-base px-5 py-3 rounded-xl',
} as const;

interface Props {
  value: string;
  setValue: (event: ChangeEvent<HTMLInputElement>) => void;
  placeholder?: string;
  readOnly?: boolean;
  disabled?: boolean;
  onFocus?: (event: FocusEvent<HTMLInputElement>) => void;
  size?: keyof typeof sizes;
  // the accessible name; the placeholder names it otherwise
  label?: string;
  id?: string;
  type?: 'text' | 'date';
}

// A one-line text field. Enter does nothing: no form is ever sent by it.
export function TextInput({ value, setValue, placeholder, readOnly = false, disabled = false, onFocus, size = 'md', label, id, type = 'text' }: Props) {
  return (
    <input
      id={id}
      type={type}
      value={value}
      onChange={setValue}
      placeholder={placeholder}
      aria-label={label ?? placeholder}
      readOnly={readOnly}
      disabled={disabled}
      onFocus={onFocus}
      onKeyDown={(event) => {
        if (event.key === 'Enter') event.preventDefault();
      }}
      className={`input-base ${sizes[size]} ${disabled ? 'cursor-not-allowed opacity-50' : ''}`}
    />
  );
}
