// Where a tour's card goes and what the backdrop shows, for a card assumed
// to be 420 by 300 pixels kept 20 pixels from the window's edges.
export type TourPosition = 'top' | 'bottom' | 'left' | 'right' | 'top-left' | 'top-right' | 'bottom-left' | 'bottom-right' | 'auto';

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

// Pixels from the window's top left, or percentages with the card centred.
export type CardPlace = { kind: 'pixels'; left: number; top: number } | { kind: 'percent'; left: number; top: number };

const clamp = (value: number, low: number, high: number) => Math.max(low, Math.min(value, high));

export function placeCard(target: Box | null, position: TourPosition, W: number, H: number, xy?: { x: number; y: number }): CardPlace {
  if (xy) return { kind: 'percent', left: xy.x, top: xy.y };
  if (!target) return { kind: 'percent', left: 50, top: 50 };
  const { left: L, top: T, width: w, height: h } = target;
  const centredLeft = Math.max(20, Math.min(L + w / 2 - 210, W - 440));
  const middleTop = Math.max(20, Math.min(T + h / 2 - 150, H - 320));
  const above = Math.max(20, T - 320);
  const below = Math.min(T + h + 20, H - 320);
  const alignedRight = Math.max(20, Math.min(L + w - 420, W - 440));
  const at = (left: number, top: number): CardPlace => ({ kind: 'pixels', left, top });
  switch (position) {
    case 'top': return at(centredLeft, above);
    case 'bottom': return at(centredLeft, below);
    case 'left': return at(Math.max(20, L - 440), middleTop);
    case 'right': return at(Math.min(L + w + 20, W - 440), middleTop);
    case 'top-left': return at(Math.max(20, L), above);
    case 'top-right': return at(alignedRight, above);
    case 'bottom-left': return at(Math.max(20, L), below);
    case 'bottom-right': return at(alignedRight, below);
    case 'auto': {
      let left = L + w + 20;
      let top = T + h / 2 - 150;
      if (left + 420 > W - 20) left = L - 440;
      if (left < 20) {
        left = L + w / 2 - 210;
        top = T + h + 20;
      }
      return at(clamp(left, 20, W - 440), clamp(top, 20, H - 320));
    }
  }
}

// "#rrggbb" with an opacity as rgba(); anything else leaves the dim black.
export function dimColour(hex: string, opacity: number): string {
  const match = /^#?([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(hex.trim());
  const [r, g, b] = match ? match.slice(1).map((part) => parseInt(part, 16)) : [0, 0, 0];
  return `rgba(${r}, ${g}, ${b}, ${opacity})`;
}

// The backdrop: a plain dim, or a clear circle around the target.
export function backdropOf(target: Box | null, highlightRadius: number, darkest: string): string {
  if (!target) return dimColour(darkest, 0.5);
  const radius = Math.max(target.width, target.height) / 2 + highlightRadius;
  const x = target.left + target.width / 2;
  const y = target.top + target.height / 2;
  return `radial-gradient(circle at ${x}px ${y}px, transparent ${radius}px, ${dimColour(darkest, 0.65)} ${radius + 20}px)`;
}
