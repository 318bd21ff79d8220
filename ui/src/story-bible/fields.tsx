// The form pieces of the story-bible screens: a labelled text field, text
// area, number field and select.
import { useId, type ReactNode } from 'react';

const inputLook =
  'w-full rounded-lg border border-secondary bg-dark-background px-3 py-2 text-sm text-text-primary placeholder:text-muted focus:border-primary focus:outline-none';

function Labelled({ label, id, children }: { label: string; id: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={id} className="text-xs font-medium text-text-secondary">
        {label}
      </label>
      {children}
    </div>
  );
}

interface TextProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
}

export function TextField({ label, value, onChange, placeholder }: TextProps) {
  const id = useId();
  return (
    <Labelled label={label} id={id}>
      <input id={id} className={inputLook} value={value} placeholder={placeholder} onChange={(e) => onChange(e.target.value)} />
    </Labelled>
  );
}

export function TextArea({ label, value, onChange, placeholder }: TextProps) {
  const id = useId();
  return (
    <Labelled label={label} id={id}>
      <textarea id={id} rows={3} className={inputLook} value={value} placeholder={placeholder} onChange={(e) => onChange(e.target.value)} />
    </Labelled>
  );
}

// An empty field gives null; a text that does not read as a base-10 whole
// number leaves the value as it was.
export function NumberField({ label, value, onChange, placeholder }: { label: string; value: number | null; onChange: (value: number | null) => void; placeholder?: string }) {
  const id = useId();
  return (
    <Labelled label={label} id={id}>
      <input
        id={id}
        type="number"
        className={inputLook}
        value={value ?? ''}
        placeholder={placeholder}
        onChange={(e) => {
          const text = e.target.value;
          if (text === '') return onChange(null);
          const number = Number.parseInt(text, 10);
          if (!Number.isNaN(number)) onChange(number);
        }}
      />
    </Labelled>
  );
}

export function SelectField({ label, value, options, onChange }: { label: string; value: string; options: { value: string; label: string }[]; onChange: (value: string) => void }) {
  const id = useId();
  return (
    <Labelled label={label} id={id}>
      <select id={id} className={inputLook} value={value} onChange={(e) => onChange(e.target.value)}>
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </Labelled>
  );
}
