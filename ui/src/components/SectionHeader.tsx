import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

import { Badge } from './Badge';
import { IconBadge } from './IconBadge';

interface Props {
  title: string;
  icon?: LucideIcon;
  badge?: ReactNode;
  description?: string;
  // controls aligned to the right of the row
  actions?: ReactNode;
}

// The heading row of a section: icon, title and badge, a line of
// description under them, and the section's controls on the right.
export function SectionHeader({ title, icon, badge, description, actions }: Props) {
  return (
    <div className="flex items-start justify-between gap-3">
      <div className="flex min-w-0 items-start gap-3">
        {icon && <IconBadge icon={icon} size="sm" />}
        <div className="min-w-0">
          <div className="flex min-h-10 flex-wrap items-center gap-2">
            <h3 className="font-display text-lg text-text-primary">{title}</h3>
            {badge !== undefined && badge !== null && badge !== '' && <Badge size="sm">{badge}</Badge>}
          </div>
          {description && <p className="text-sm text-text-secondary">{description}</p>}
        </div>
      </div>
      {actions && <div className="flex shrink-0 items-center gap-2">{actions}</div>}
    </div>
  );
}
