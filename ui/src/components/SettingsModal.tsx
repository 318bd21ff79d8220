import { X, type LucideIcon } from 'lucide-react';
import { useEffect, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';

export interface SettingsPageEntry {
  id: string;
  label: string;
  icon: LucideIcon;
}

interface Props {
  title: string;
  pages: SettingsPageEntry[];
  selected: string;
  onSelect: (id: string) => void;
  onClose: () => void;
  // set apart at the bottom of the sidebar (a deletion, say)
  sidebarFooter?: ReactNode;
  closeLabel: string;
  children?: ReactNode;
}

// The frame of the book and series settings: over the whole window, a
// panel with its title and close button, the pages in a sidebar and the
// chosen page in a scrolling pane. It appears once mounted.
export function SettingsModal({ title, pages, selected, onSelect, onClose, sidebarFooter, closeLabel, children }: Props) {
  const [mounted, setMounted] = useState(false);
  useEffect(() => setMounted(true), []);
  if (!mounted) return null;
  return createPortal(
    <div className="fixed inset-0 z-[800] flex items-center justify-center bg-black/60 font-lora backdrop-blur-sm">
      <div role="dialog" aria-modal="true" aria-label={title} className="flex h-[85vh] w-[75vw] flex-col overflow-hidden rounded-2xl border border-secondary bg-tertiary text-text-primary shadow-2xl">
        <header className="flex items-center gap-3 border-b border-secondary px-6 py-4">
          <h2 className="min-w-0 flex-1 font-display text-xl leading-snug break-words">{title}</h2>
          <button type="button" aria-label={closeLabel} title={closeLabel} onClick={onClose} className="cursor-pointer rounded-lg p-1.5 text-muted hover:bg-secondary hover:text-text-primary">
            <X size={18} aria-hidden />
          </button>
        </header>
        <div className="flex min-h-0 flex-1">
          <nav className="flex w-56 shrink-0 flex-col gap-1 overflow-y-auto border-r border-secondary bg-dark-background p-3">
            {pages.map(({ id, label, icon: Icon }) => (
              <button
                key={id}
                type="button"
                aria-current={id === selected ? 'page' : undefined}
                onClick={() => onSelect(id)}
                className={`flex cursor-pointer items-center gap-3 rounded-xl px-3 py-2.5 text-left text-sm transition-colors duration-200 ${
                  id === selected ? 'bg-primary/15 font-semibold text-primary' : 'text-text-secondary hover:bg-secondary hover:text-text-primary'
                }`}
              >
                <Icon size={17} strokeWidth={1.75} className="shrink-0" aria-hidden />
                <span className="min-w-0 truncate">{label}</span>
              </button>
            ))}
            {sidebarFooter && <div className="mt-auto border-t border-secondary pt-3">{sidebarFooter}</div>}
          </nav>
          <div className="min-w-0 flex-1 overflow-y-auto bg-darkest-background">{children}</div>
        </div>
      </div>
    </div>,
    document.body,
  );
}
