import { X, type LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from './IconButton';

interface Props {
  icon: LucideIcon;
  title: string;
  onClose: () => void;
  // The panel's width.
  className: string;
  children: ReactNode;
}

// A bar's side panel: a header with the component's icon, title and a close
// button over the component itself.
export function SidePanel({ icon: Icon, title, onClose, className, children }: Props) {
  const t = useTranslations('common');
  return (
    <section aria-label={title} className={`my-2 flex min-h-0 shrink-0 flex-col overflow-hidden rounded-2xl border border-secondary bg-dark-background ${className}`}>
      <header className="flex items-center gap-2.5 border-b border-secondary px-4 py-2.5">
        <Icon size={18} strokeWidth={1.75} className="text-primary" aria-hidden />
        <h2 className="min-w-0 flex-1 truncate font-display text-text-primary">{title}</h2>
        <IconButton icon={X} size="sm" tooltip={t('cancel')} onClick={onClose} />
      </header>
      <div className="min-h-0 flex-1 overflow-y-auto">{children}</div>
    </section>
  );
}
