import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

// The title card at the top of a story-bible detail view.
export function DetailHeroSection({ icon: Icon, title, children }: { icon: LucideIcon; title: string; children?: ReactNode }) {
  return (
    <section className="flex items-center gap-4 rounded-2xl bg-gradient-to-br from-primary/25 to-background p-5">
      <span className="flex h-16 w-16 shrink-0 items-center justify-center rounded-xl bg-primary/20 text-primary">
        <Icon size={32} aria-hidden />
      </span>
      <div className="flex min-w-0 flex-col gap-1">
        <h3 className="truncate font-display text-2xl text-text-primary">{title}</h3>
        {children}
      </div>
    </section>
  );
}
