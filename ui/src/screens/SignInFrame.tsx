import type { ReactNode } from 'react';

// The sign-in window's page: the product's mark above one card.
export function SignInFrame({ title, subtitle, children }: { title: string; subtitle?: string; children?: ReactNode }) {
  return (
    <main className="flex min-h-full flex-col items-center justify-center gap-8 bg-background px-6 py-10 font-lora text-text-primary">
      <div className="flex items-center gap-3">
        <img src="/velkora-logo-ico-only.png" alt="" width={40} height={40} className="h-10 w-10" />
        <span className="font-display text-3xl tracking-wide">Velkora Inkarn</span>
      </div>
      <div className="w-full max-w-md rounded-2xl border border-secondary bg-dark-background p-8 shadow-2xl shadow-black/20">
        <h1 className="font-display text-2xl">{title}</h1>
        {subtitle && <p className="mt-2 text-text-secondary">{subtitle}</p>}
        {children}
      </div>
    </main>
  );
}
