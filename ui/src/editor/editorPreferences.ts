// The editor's display preferences: the record, its stored form and the
// values the page applies.

export interface EditorPreferences {
  zoomLevel: number;
  lineHeight: number;
  theme: string;
  fontFamily: string;
  maxWidth: number;
  focusMode: boolean;
}

export const defaultPreferences: EditorPreferences = {
  zoomLevel: 3,
  lineHeight: 1.5,
  theme: 'sombre',
  fontFamily: 'lora',
  maxWidth: 768,
  focusMode: false,
};

export const PREFERENCES_ENTRY = 'userEditorSettings';

// The stored preferences over the defaults; `undefined` when nothing is
// stored, the defaults when the entry is not a JSON object.
export function readStoredPreferences(stored: string | null): EditorPreferences | undefined {
  if (stored === null) return undefined;
  try {
    const value: unknown = JSON.parse(stored);
    if (value && typeof value === 'object' && !Array.isArray(value)) return { ...defaultPreferences, ...(value as Partial<EditorPreferences>) };
  } catch {
    // falls through to the defaults
  }
  return { ...defaultPreferences };
}

// The key of the table nearest to the value; a tie goes to the smaller key.
export function nearestKey<K extends number>(value: number, keys: readonly K[]): K {
  let best = keys[0];
  const wanted = Number.isFinite(value) ? value : keys[0];
  for (const key of keys) {
    const distance = Math.abs(key - wanted);
    const bestDistance = Math.abs(best - wanted);
    if (distance < bestDistance || (distance === bestDistance && key < best)) best = key;
  }
  return best;
}

const textSizes = { 1: '0.875rem', 2: '1rem', 3: '1.125rem', 4: '1.25rem', 5: '1.5rem' } as const;
const lineHeights = { 1.2: 1.25, 1.5: 1.5, 1.75: 1.625, 2: 2 } as const;
const widths = { 600: '36rem', 650: '42rem', 700: '48rem', 750: '56rem', 800: '64rem', 850: '72rem', 900: '80rem', 950: '100%' } as const;
const fonts: Record<string, string> = {
  lora: 'var(--font-lora)',
  serif: 'serif',
  'sans-serif': 'sans-serif',
  monospace: 'monospace',
};

const keysOf = <T extends object>(table: T) => Object.keys(table).map(Number) as (keyof T & number)[];

export interface AppliedPreferences {
  fontSize: string;
  lineHeight: number;
  fontFamily: string;
  maxWidth: string;
  // 'clair', 'sépia' or the application's own colours
  pageTheme: 'clair' | 'sépia' | 'application';
  focusMode: boolean;
}

// What the page applies for a record whose members may hold anything.
export function applyPreferences(preferences: EditorPreferences): AppliedPreferences {
  const width = Number(preferences.maxWidth);
  return {
    fontSize: textSizes[nearestKey(Number(preferences.zoomLevel), keysOf(textSizes))],
    lineHeight: lineHeights[nearestKey(Number(preferences.lineHeight), keysOf(lineHeights))],
    fontFamily: fonts[preferences.fontFamily] ?? fonts.lora,
    // From 950 on the page takes the full width.
    maxWidth: width >= 950 ? widths[950] : widths[nearestKey(width, keysOf(widths))],
    pageTheme: preferences.theme === 'clair' || preferences.theme === 'sépia' ? preferences.theme : 'application',
    focusMode: preferences.focusMode === true,
  };
}
