import { ChevronRight } from 'lucide-react';
import type { ReactNode } from 'react';

import { Avatar } from './Avatar';

interface Props {
  // An avatar of the caller's own (an icon), else the picture or initial.
  avatar?: ReactNode;
  image?: string;
  initial?: string;
  title: string;
  subtitle?: string;
  extra?: ReactNode;
  size?: 'sm' | 'md';
  variant?: 'default' | 'transparent';
  onClick: () => void;
}

// A clickable row of a story-bible list.
export function EntityListItem({ avatar, image, initial, title, subtitle, extra, size = 'md', variant = 'default', onClick }: Props) {
  const small = size === 'sm';
  return (
    <button
      type="button"
      onClick={onClick}
      className={`group flex w-full items-center gap-3 text-left hover:bg-secondary ${small ? 'rounded-lg px-2 py-1.5' : 'rounded-xl px-3 py-2.5'} ${variant === 'default' ? 'bg-dark-background' : ''}`}
    >
      {avatar ?? (initial !== undefined && <Avatar image={image} initial={initial} size={size} />)}
      <span className="flex min-w-0 flex-1 flex-col">
        <span className={small ? 'truncate text-sm font-semibold text-text-primary' : 'font-bold text-text-primary'}>{title}</span>
        {subtitle && <span className={small ? 'truncate text-xs text-muted' : 'text-sm text-text-secondary'}>{subtitle}</span>}
      </span>
      {extra}
      <ChevronRight size={16} className="text-muted transition-transform group-hover:translate-x-0.5" aria-hidden />
    </button>
  );
}
