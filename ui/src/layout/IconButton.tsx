import type { LucideIcon } from 'lucide-react';

export type IconButtonVariant = 'primary' | 'danger' | 'ghost' | 'muted' | 'light';

const variants: Record<IconButtonVariant, string> = {
  primary: 'bg-primary-dark text-white hover:bg-primary',
  danger: 'text-error hover:bg-error/15',
  ghost: 'text-muted hover:bg-secondary hover:text-text-primary',
  muted: 'bg-secondary text-muted hover:text-text-primary',
  light: 'bg-tertiary text-text-primary hover:bg-secondary',
};

const sizes = { sm: ['h-8 w-8', 16], md: ['h-10 w-10', 18], lg: ['h-12 w-12', 22] } as const;

interface Props {
  icon: LucideIcon;
  variant?: IconButtonVariant;
  size?: keyof typeof sizes;
  shape?: 'circle' | 'square';
  onClick?: () => void;
  disabled?: boolean;
  selected?: boolean;
  tooltip?: string;
}

// A button showing one icon; its tooltip doubles as its accessible name.
export function IconButton({ icon: Icon, variant = 'ghost', size = 'md', shape = 'square', onClick, disabled = false, selected = false, tooltip }: Props) {
  const [box, iconSize] = sizes[size];
  return (
    <button
      type="button"
      title={tooltip}
      aria-label={tooltip}
      aria-pressed={selected || undefined}
      onClick={onClick}
      disabled={disabled}
      className={`inline-flex shrink-0 items-center justify-center transition-colors duration-200 ${box} ${shape === 'circle' ? 'rounded-full' : 'rounded-xl'} ${
        selected ? 'bg-primary/15 text-primary' : variants[variant]
      } ${disabled ? 'cursor-not-allowed opacity-50' : 'cursor-pointer'}`}
    >
      <Icon size={iconSize} strokeWidth={1.75} aria-hidden />
    </button>
  );
}
