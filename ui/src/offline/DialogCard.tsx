import type { ReactNode } from 'react';
import { createPortal } from 'react-dom';

// A start-up dialog over the whole window.
export function DialogCard({ label, title, subtitle, children }: { label: string; title: string; subtitle: string; children?: ReactNode }) {
  return createPortal(
    <div className="fixed inset-0 z-[900] flex items-center justify-center bg-black/60 px-4 backdrop-blur-sm">
      <div role="dialog" aria-modal="true" aria-label={label} className="w-full max-w-md rounded-2xl border border-secondary bg-tertiary p-8 text-text-primary shadow-2xl">
        <h2 className="font-display text-2xl">{title}</h2>
        <p className="mt-2 text-text-secondary">{subtitle}</p>
        {children}
      </div>
    </div>,
    document.body,
  );
}
