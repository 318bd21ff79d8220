import { LoaderCircle, type LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

export type ButtonVariant = 'primary' | 'secondary' | 'danger' | 'warning' | 'info' | 'success' | 'ghost' | 'dashed';
export type ButtonSize = 'sm' | 'md' | 'lg';

const variants: Record<ButtonVariant, string> = {
  primary: 'bg-primary-dark text-white hover:bg-primary',
  secondary: 'bg-secondary text-text-primary border border-secondary hover:bg-gray-dark hover:border-gray-dark',
  danger: 'bg-error text-white hover:bg-error/80',
  warning: 'bg-warning text-white hover:bg-warning/80',
  info: 'bg-info text-white hover:bg-info/80',
  success: 'bg-success text-white hover:bg-success/80',
  ghost: 'text-muted hover:text-primary hover:bg-primary/10',
  dashed: 'border-2 border-dashed border-secondary bg-dark-background hover:bg-tertiary text-text-primary',
};

const sizes: Record<ButtonSize, string> = {
  sm: 'px-3 py-1.5 text-xs rounded-lg gap-1.5',
  md: 'px-5 py-2.5 text-sm rounded-xl gap-2',
  lg: 'px-6 py-3 text-base rounded-xl gap-2',
};

interface Props {
  children?: ReactNode;
  variant?: ButtonVariant;
  size?: ButtonSize;
  icon?: LucideIcon;
  isLoading?: boolean;
  loadingText?: string;
  disabled?: boolean;
  type?: 'button' | 'submit' | 'reset';
  fullWidth?: boolean;
  onClick?: () => void;
  className?: string;
}

// The shared button. While loading, the label stays in place but
// transparent under a centred spinner, so the button keeps its width.
export function Button({
  children,
  variant = 'primary',
  size = 'md',
  icon: Icon,
  isLoading = false,
  loadingText,
  disabled = false,
  type = 'button',
  fullWidth = false,
  onClick,
  className = '',
}: Props) {
  const inactive = disabled || isLoading;
  return (
    <button
      type={type}
      onClick={onClick}
      disabled={inactive}
      aria-busy={isLoading || undefined}
      className={`relative inline-flex items-center justify-center font-semibold transition-all duration-200 ${variants[variant]} ${sizes[size]} ${
        fullWidth ? 'w-full' : ''
      } ${inactive ? 'cursor-not-allowed opacity-50' : 'cursor-pointer'} ${className}`}
    >
      <span className={`inline-flex items-center ${size === 'sm' ? 'gap-1.5' : 'gap-2'} ${isLoading ? 'invisible' : ''}`}>
        {Icon && <Icon size={16} strokeWidth={1.75} aria-hidden />}
        {children}
      </span>
      {isLoading && (
        <span className="absolute inset-0 inline-flex items-center justify-center gap-2">
          <LoaderCircle size={16} className="animate-spin" aria-hidden />
          {loadingText}
        </span>
      )}
    </button>
  );
}
