import { useState } from 'react';

const sizes = { sm: 'h-8 w-8 text-xs', md: 'h-10 w-10 text-sm', lg: 'h-16 w-16 text-xl', xl: 'h-32 w-32 text-4xl' };

// An image, or the initial when there is none or it does not load.
export function Avatar({ image, initial, size = 'md' }: { image?: string; initial: string; size?: keyof typeof sizes }) {
  const [broken, setBroken] = useState<string | null>(null);
  const look = `${sizes[size]} shrink-0 rounded-full`;
  if (image && broken !== image) {
    return <img src={image} alt="" className={`${look} object-cover`} onError={() => setBroken(image)} />;
  }
  return (
    <span aria-hidden className={`${look} flex items-center justify-center bg-primary/20 font-semibold text-primary`}>
      {initial}
    </span>
  );
}
