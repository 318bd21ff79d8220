import type { LucideIcon } from 'lucide-react';

// box and icon sizes in pixels
const sizes = { sm: ['h-10 w-10', 16], md: ['h-12 w-12', 20], lg: ['h-16 w-16', 32], xl: ['h-20 w-20', 40] } as const;
const shapes = { square: 'rounded-lg', rounded: 'rounded-2xl', circle: 'rounded-full' } as const;

interface Props {
  icon: LucideIcon;
  size?: keyof typeof sizes;
  shape?: keyof typeof shapes;
  // the primary colour as background with a white icon, instead of a faint tint
  filled?: boolean;
}

// An icon centred in a tinted square.
export function IconBadge({ icon: Icon, size = 'sm', shape = 'square', filled = false }: Props) {
  const [box, iconSize] = sizes[size];
  return (
    <span className={`inline-flex shrink-0 items-center justify-center ${box} ${shapes[shape]} ${filled ? 'bg-primary text-white' : 'bg-primary/10 text-primary'}`}>
      <Icon size={iconSize} strokeWidth={1.75} aria-hidden />
    </span>
  );
}
