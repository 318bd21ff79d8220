import type { ChangeEvent } from 'react';

interface Props {
  value: string;
  setValue: (event: ChangeEvent<HTMLTextAreaElement>) => void;
  placeholder?: string;
  maxLength?: number;
  label?: string;
}

export type CounterLevel = 'normal' | 'warning' | 'over';

// How full a text is against its limit: the bar's share (capped at 1) and
// its colour level, warning from three quarters, over from the limit.
export function counterOf(length: number, maxLength: number): { share: number; level: CounterLevel } {
  const ratio = maxLength > 0 ? length / maxLength : 1;
  return { share: Math.min(ratio, 1), level: ratio >= 1 ? 'over' : ratio >= 0.75 ? 'warning' : 'normal' };
}

const barColour: Record<CounterLevel, string> = { normal: 'bg-primary', warning: 'bg-warning', over: 'bg-error' };
const textColour: Record<CounterLevel, string> = { normal: 'text-muted', warning: 'text-warning', over: 'text-error' };

// A text area that fills its container; with a limit, a bar and a count
// under it tell how full it is. Typing past the limit is allowed.
export function TextAreaCounter({ value, setValue, placeholder, maxLength, label }: Props) {
  const counter = maxLength === undefined ? null : counterOf(value.length, maxLength);
  return (
    <div className="flex h-full flex-col gap-1.5">
      <textarea
        rows={3}
        value={value}
        onChange={setValue}
        placeholder={placeholder}
        aria-label={label ?? placeholder}
        data-level={counter?.level}
        className={`input-base min-h-[200px] flex-1 resize-none rounded-xl px-4 py-3 text-sm ${counter?.level === 'over' ? 'border-error' : ''}`}
      />
      {counter && (
        <div className="flex items-center justify-end gap-2">
          <div className="h-1 w-24 overflow-hidden rounded-full bg-secondary">
            <div className={`h-full ${barColour[counter.level]}`} style={{ width: `${counter.share * 100}%` }} />
          </div>
          <span className={`text-xs ${textColour[counter.level]}`}>
            {value.length}/{maxLength}
          </span>
        </div>
      )}
    </div>
  );
}
