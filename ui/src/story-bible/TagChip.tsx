import { X } from 'lucide-react';

import { dynamicBgClass, dynamicTextClass, tagTextColor } from './dynamicStyles';
import type { Tag } from './tagPalette';

interface Props {
  tag: Tag;
  onRemove?: () => void;
  onClick?: () => void;
  size?: 'sm' | 'md';
}

// A tag as a coloured pill; its colour reaches the page only through the
// safe classes of dynamicStyles.
export function TagChip({ tag, onRemove, onClick, size = 'md' }: Props) {
  const background = dynamicBgClass(tag.color || 'var(--color-primary)');
  const text = dynamicTextClass(tagTextColor(tag.color));
  const look = size === 'sm' ? 'px-2 py-0.5 text-xs' : 'px-3 py-1 text-sm';
  const Pill = onClick ? 'button' : 'span';
  return (
    <span className={`inline-flex items-center gap-1 rounded-full font-medium ${look} ${background} ${text}`} data-tag-id={tag.id}>
      <Pill
        {...(onClick ? { type: 'button' as const, onClick } : {})}
        className={onClick ? 'cursor-pointer hover:brightness-110' : undefined}
      >
        {tag.name}
      </Pill>
      {onRemove && (
        <button
          type="button"
          aria-label={`× ${tag.name}`}
          className="rounded-full p-0.5 hover:bg-black/15"
          onClick={(event) => {
            event.stopPropagation();
            onRemove();
          }}
        >
          <X size={size === 'sm' ? 10 : 12} aria-hidden />
        </button>
      )}
    </span>
  );
}
