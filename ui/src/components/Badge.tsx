import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

export type BadgeVariant = 'primary' | 'success' | 'warning' | 'error' | 'muted';

const variants: Record<BadgeVariant, string> = {
  primary: 'bg-primary/15 text-primary border-primary/30',
  success: 'bg-success/15 text-success border-success/30',
  warning: 'bg-warning/15 text-warning border-warning/30',
  error: 'bg-error/15 text-error border-error/30',
  muted: 'bg-muted/15 text-muted border-muted/30',
};

const sizes = { sm: 'px-2 py-0.5 text-[10px] gap-1', md: 'px-2.5 py-1 text-xs gap-1.5' } as const;

interface Props {
  children?: ReactNode;
  icon?: LucideIcon;
  variant?: BadgeVariant;
  size?: keyof typeof sizes;
  shape?: 'pill' | 'rounded';
  // a pointer cursor, for a badge its container makes clickable
  interactive?: boolean;
  // placed in the top right corner of a positioned container
  floating?: boolean;
}

// A small inline label, tinted with its variant's colour.
export function Badge({ children, icon: Icon, variant = 'primary', size = 'md', shape = 'pill', interactive = false, floating = false }: Props) {
  return (
    <span
      data-variant={variant}
      className={`inline-flex shrink-0 items-center border font-semibold whitespace-nowrap ${variants[variant]} ${sizes[size]} ${shape === 'pill' ? 'rounded-full' : 'rounded-md'} ${
        interactive ? 'cursor-pointer' : ''
      } ${floating ? 'absolute top-2 right-2' : ''}`}
    >
      {Icon && <Icon size={12} strokeWidth={2} aria-hidden />}
      {children}
    </span>
  );
}
