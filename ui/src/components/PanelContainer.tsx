import type { ReactNode } from 'react';

// The column in which a side panel's content is placed: dark, rounded,
// scrolling on its own.
export function PanelContainer({ children }: { children?: ReactNode }) {
  return <div className="flex h-full min-h-0 flex-col gap-4 overflow-y-auto rounded-2xl bg-dark-background p-4 text-text-primary">{children}</div>;
}
