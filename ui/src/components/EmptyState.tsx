import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

import { IconBadge } from './IconBadge';

interface Props {
  icon: LucideIcon;
  title: string;
  description?: string;
  action?: ReactNode;
}

// What a list or panel shows while it holds nothing.
export function EmptyState({ icon, title, description, action }: Props) {
  return (
    <div className="flex flex-col items-center justify-center gap-3 px-6 py-10 text-center">
      <IconBadge icon={icon} size="xl" shape="rounded" />
      <h3 className="mt-1 font-display text-lg text-text-primary">{title}</h3>
      {description && <p className="max-w-xs text-sm text-text-secondary">{description}</p>}
      {action && <div className="mt-2">{action}</div>}
    </div>
  );
}
