import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { createPortal } from 'react-dom';

interface Props {
  label: string;
  title: string;
  subtitle: string;
  icon?: LucideIcon;
  // Beside the title (a badge), and at the header's right (a button).
  badge?: ReactNode;
  headerAction?: ReactNode;
  // False: the card stands in its page's flow, without a backdrop, so that
  // the page's own controls around it stay visible and usable.
  overlay?: boolean;
  children?: ReactNode;
}

// A start-up dialog over the whole window: dimmed, blurred backdrop and a
// centred card.
export function DialogCard({ label, title, subtitle, icon: Icon, badge, headerAction, overlay = true, children }: Props) {
  const card = (
    <div role="dialog" aria-modal={overlay} aria-label={label} className="w-full max-w-md rounded-2xl border border-secondary bg-tertiary p-8 text-text-primary shadow-2xl">
      <div className="flex items-start gap-3">
        {Icon && (
          <span className="flex h-11 w-11 shrink-0 items-center justify-center rounded-xl bg-primary/15 text-primary">
            <Icon size={22} strokeWidth={1.75} aria-hidden />
          </span>
        )}
        <div className="min-w-0 flex-1">
          <div className="flex flex-wrap items-center gap-2">
            <h2 className="font-display text-2xl">{title}</h2>
            {badge}
          </div>
          <p className="mt-1 text-sm text-text-secondary">{subtitle}</p>
        </div>
        {headerAction}
      </div>
      {children}
    </div>
  );
  if (!overlay) return card;
  return createPortal(
    <div className="fixed inset-0 z-[900] flex items-center justify-center bg-black/60 px-4 backdrop-blur-sm">{card}</div>,
    document.body,
  );
}
