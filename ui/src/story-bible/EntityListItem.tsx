import { ChevronRight } from 'lucide-react';
import type { ReactNode } from 'react';

import { Avatar } from './Avatar';

interface Props {
  image?: string;
  initial: string;
  title: string;
  subtitle?: string;
  extra?: ReactNode;
  size?: 'sm' | 'md';
  variant?: 'default' | 'transparent';
  onClick: () => void;
}

// A clickable row of a story-bible list.
export function EntityListItem({ image, initial, title, subtitle, extra, size = 'md', variant = 'default', onClick }: Props) {
  return (
    <button
      type="button"
      onClick={onClick}
      className={`flex w-full items-center gap-3 rounded-lg px-3 text-left hover:bg-secondary ${size === 'sm' ? 'py-1.5' : 'py-2.5'} ${variant === 'default' ? 'bg-dark-background' : ''}`}
    >
      <Avatar image={image} initial={initial} size={size} />
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="truncate text-sm font-medium text-text-primary">{title}</span>
        {subtitle && <span className="truncate text-xs text-text-secondary">{subtitle}</span>}
      </span>
      {extra}
      <ChevronRight size={16} className="text-muted" aria-hidden />
    </button>
  );
}
