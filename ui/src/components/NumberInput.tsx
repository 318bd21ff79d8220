interface Props {
  value: number | null;
  setValue?: (value: number) => void;
  // given, it receives every value, null for an emptied field
  onValueChange?: (value: number | null) => void;
  placeholder?: string;
  readOnly?: boolean;
  disabled?: boolean;
  label?: string;
}

// The integer a typed text gives: its leading base-10 digits (so "12.5"
// gives 12 and "007" gives 7), null for text that starts with none.
export function leadingInteger(text: string): number | null {
  const value = Number.parseInt(text, 10);
  return Number.isNaN(value) ? null : value;
}

// A numeric field. Bound to `setValue` alone it cannot be emptied: it shows
// its last value again. No bounds are applied.
export function NumberInput({ value, setValue, onValueChange, placeholder, readOnly = false, disabled = false, label }: Props) {
  return (
    <input
      type="number"
      value={value ?? ''}
      placeholder={placeholder}
      aria-label={label ?? placeholder}
      readOnly={readOnly}
      disabled={disabled}
      onChange={(event) => {
        const text = event.target.value;
        if (text === '') {
          onValueChange?.(null);
          return;
        }
        const number = leadingInteger(text);
        if (number === null) return;
        if (onValueChange) onValueChange(number);
        else setValue?.(number);
      }}
      className={`input-base rounded-xl px-4 py-2.5 text-sm ${disabled ? 'cursor-not-allowed opacity-50' : ''}`}
    />
  );
}
