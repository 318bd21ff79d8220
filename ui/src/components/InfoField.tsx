import type { LucideIcon } from 'lucide-react';

interface Props {
  label: string;
  value?: string | number | null;
  icon?: LucideIcon;
  variant?: 'default' | 'compact';
  // keeps the value's line breaks and runs of blanks
  preserveWhitespace?: boolean;
}

// A value of blanks only says nothing either.
export function isEmptyValue(value: string | number | null | undefined): boolean {
  return value === null || value === undefined || String(value).trim() === '';
}

// A read-only field. The card form stands even without a value, marked by a
// dash; the compact form is left out then.
export function InfoField({ label, value, icon: Icon, variant = 'default', preserveWhitespace = true }: Props) {
  const empty = isEmptyValue(value);
  const text = `break-words ${preserveWhitespace ? 'whitespace-pre-wrap' : ''}`;

  if (variant === 'compact') {
    if (empty) return null;
    return (
      <div className="flex flex-col gap-0.5">
        <span className="flex items-center gap-1.5 text-xs text-muted">
          {Icon && <Icon size={12} aria-hidden />}
          {label}
        </span>
        <span className={`text-sm text-text-primary ${text}`}>{value}</span>
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-1.5 rounded-xl border border-secondary bg-tertiary p-4">
      <h4 className="flex items-center gap-2 text-xs font-semibold tracking-wide text-muted uppercase">
        {Icon && <Icon size={14} className="text-primary" aria-hidden />}
        {label}
      </h4>
      {empty ? <p className="text-sm text-text-dimmed italic">—</p> : <p className={`text-sm text-text-primary ${text}`}>{value}</p>}
    </div>
  );
}
