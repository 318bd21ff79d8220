import { ChevronDown, ChevronUp, type LucideIcon } from 'lucide-react';
import { useState, type ReactNode } from 'react';

interface Props {
  title: string;
  icon?: LucideIcon;
  variant?: 'default' | 'card';
  content?: ReactNode;
  children?: ReactNode;
  defaultOpen?: boolean;
}

// A section whose body a click on its header shows or hides.
export function CollapsibleSection({ title, icon: Icon, variant = 'default', content, children, defaultOpen = false }: Props) {
  const [open, setOpen] = useState(defaultOpen);
  const body = children ?? content;
  const card = variant === 'card';
  return (
    <section className={card ? 'overflow-hidden rounded-2xl border border-secondary bg-tertiary' : ''}>
      <button
        type="button"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
        className={`flex w-full cursor-pointer items-center gap-3 px-4 py-3 text-left text-text-primary transition-colors duration-200 hover:bg-secondary/60 ${
          card ? '' : `bg-dark-background ${open ? 'rounded-t-xl' : 'rounded-xl'}`
        }`}
      >
        {Icon && (
          <span className="inline-flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-primary text-white">
            <Icon size={14} aria-hidden />
          </span>
        )}
        <span className="min-w-0 flex-1 font-bold">{title}</span>
        {open ? <ChevronUp size={18} aria-hidden /> : <ChevronDown size={18} aria-hidden />}
      </button>
      {open && (
        <div className="animate-[fadeIn_0.2s_ease-out]">
          {card ? (
            <div className="p-3">
              <div className="flex flex-col gap-3 rounded-xl bg-darkest-background p-4">{body}</div>
            </div>
          ) : (
            <div className="rounded-b-xl border-l-4 border-primary bg-darkest-background p-4">{body}</div>
          )}
        </div>
      )}
    </section>
  );
}
