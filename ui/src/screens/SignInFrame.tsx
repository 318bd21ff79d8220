import type { ReactNode } from 'react';

// The sign-in window's page: the product's logo, a heading, then the
// screen's own content. In a window under 900 px high (an 800-pixel tab)
// the logo and the spacing shrink, so the registration's first step fits
// without scrolling.
export function SignInFrame({ title, subtitle, above, children }: { title?: string; subtitle?: string; above?: ReactNode; children?: ReactNode }) {
  return (
    <main className="flex min-h-full flex-col items-center justify-center bg-background px-6 py-10 font-lora text-text-primary short:py-4">
      <div className="flex w-full max-w-md flex-col items-stretch gap-6 short:gap-3">
        <img src="/logo.png" alt="Velkora" width={320} height={107} className="mx-auto h-[107px] w-[320px] object-contain select-none short:h-16" draggable={false} />
        {above}
        {title && (
          <header className="text-center">
            <h1 className="font-display text-3xl tracking-wide">{title}</h1>
            {subtitle && <p className="mt-2 text-text-secondary">{subtitle}</p>}
          </header>
        )}
        {children}
      </div>
    </main>
  );
}

// The card holding a screen's fields.
export function SignInCard({ children, className = '' }: { children: ReactNode; className?: string }) {
  return <div className={`relative rounded-2xl border border-secondary bg-dark-background p-7 shadow-2xl shadow-black/20 short:p-5 ${className}`}>{children}</div>;
}
