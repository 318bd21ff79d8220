import type { LucideIcon } from 'lucide-react';
import type { InputHTMLAttributes, ReactNode } from 'react';

interface Props extends Omit<InputHTMLAttributes<HTMLInputElement>, 'onChange'> {
  id: string;
  label: string;
  icon: LucideIcon;
  onValue: (value: string) => void;
  // Beside the label on the right (a link, a button).
  aside?: ReactNode;
  note?: string;
}

// A labelled text field of the account screens, with its icon inside.
export function AuthField({ id, label, icon: Icon, onValue, aside, note, className = '', ...input }: Props) {
  return (
    <div className="flex flex-col gap-1.5">
      <div className="flex items-baseline justify-between gap-3">
        <label htmlFor={id} className="text-sm font-semibold text-text-primary">
          {label}
        </label>
        {aside}
      </div>
      <div className="relative">
        <Icon size={18} strokeWidth={1.75} aria-hidden className="pointer-events-none absolute top-1/2 left-3.5 -translate-y-1/2 text-muted" />
        <input
          id={id}
          {...input}
          onChange={(event) => onValue(event.target.value)}
          className={`w-full rounded-xl border border-secondary bg-darkest-background py-3 pr-4 pl-11 text-text-primary placeholder:text-text-dimmed transition-colors focus:border-primary focus:outline-none focus:ring-2 focus:ring-primary/25 disabled:opacity-60 ${className}`}
        />
      </div>
      {note && <p className="text-xs text-text-dimmed">{note}</p>}
    </div>
  );
}
