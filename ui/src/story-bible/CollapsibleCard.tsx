import { ChevronDown, type LucideIcon } from 'lucide-react';
import { useState, type ReactNode } from 'react';

// A card of a story-bible screen: a title with its icon, closed at first.
export function CollapsibleCard({ title, icon: Icon, children }: { title: string; icon: LucideIcon; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  return (
    <section className="rounded-xl border border-secondary bg-tertiary/40">
      <button
        type="button"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
        className="flex w-full items-center gap-2 px-4 py-3 text-left text-sm font-semibold text-text-primary"
      >
        <Icon size={16} className="text-primary" aria-hidden />
        <span className="flex-1">{title}</span>
        <ChevronDown size={16} className={`text-muted transition-transform ${open ? 'rotate-180' : ''}`} aria-hidden />
      </button>
      {open && <div className="flex flex-col gap-3 border-t border-secondary px-4 py-3">{children}</div>}
    </section>
  );
}
