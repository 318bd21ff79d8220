import type { ReactNode } from 'react';

// Wraps everything a window renders; the take-over of the previous
// version's data comes here with the migration screens.
export function MigrationGate({ children }: { children: ReactNode }) {
  return <>{children}</>;
}
