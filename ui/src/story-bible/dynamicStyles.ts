// Colours chosen by the author (a tag's, a character's) as CSS classes in
// one adopted style sheet, each class made once and kept for the page's
// life. Only a colour of the three safe forms ever reaches the sheet:
// "#RRGGBB", "#RRGGBBAA" or "var(--name)"; any other text (a stored value
// from an older version, a hostile server answer) gets the default colour.
const safeColour = /^(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{8}|var\(--[A-Za-z0-9_-]+\))$/;
const sixDigitColour = /^#[0-9a-fA-F]{6}$/;
const twoHexDigits = /^[0-9a-fA-F]{2}$/;
const pixelWidth = /^\d{1,2}px$/;

export const defaultColour = 'var(--color-primary)';

export const isSafeColour = (colour: string) => safeColour.test(colour.trim());

// The colour itself when it is safe, else the default colour.
export const safeColourOr = (colour: string | null | undefined, fallback = defaultColour) => {
  const value = (colour ?? '').trim();
  return isSafeColour(value) ? value : fallback;
};

let sheet: CSSStyleSheet | null = null;
const classes = new Map<string, string>();

function styleSheet(): CSSStyleSheet | null {
  if (sheet) return sheet;
  if (typeof CSSStyleSheet === 'undefined' || !('adoptedStyleSheets' in document)) return null;
  try {
    sheet = new CSSStyleSheet();
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  } catch {
    sheet = null;
  }
  return sheet;
}

const sanitised = (text: string) => text.replace(/[^A-Za-z0-9]/g, '');

// The class of `key`, its one rule appended to the sheet the first time.
function classFor(key: string, name: string, declaration: string): string {
  const known = classes.get(key);
  if (known) return known;
  const target = styleSheet();
  target?.insertRule(`.${name} { ${declaration}; }`, target.cssRules.length);
  classes.set(key, name);
  return name;
}

export function dynamicBgClass(colour: string | null | undefined): string {
  const value = safeColourOr(colour);
  return classFor(`bg-${value}`, `dyn-bg-${sanitised(value)}`, `background-color: ${value}`);
}

export function dynamicTextClass(colour: string | null | undefined): string {
  const value = safeColourOr(colour);
  return classFor(`text-${value}`, `dyn-text-${sanitised(value)}`, `color: ${value}`);
}

// A six-digit colour with two hex digits of alpha appended; any other pair
// of colour and alpha gives the plain default colour.
const withAlpha = (colour: string | null | undefined, alpha: string) => {
  const value = (colour ?? '').trim();
  return sixDigitColour.test(value) && twoHexDigits.test(alpha) ? { value: `${value}${alpha}`, suffix: alpha } : null;
};

export function dynamicBgAlphaClass(colour: string | null | undefined, alpha: string): string {
  const tinted = withAlpha(colour, alpha);
  if (!tinted) return dynamicBgClass(defaultColour);
  const base = sanitised(tinted.value.slice(0, 7));
  return classFor(`bg-${tinted.value.slice(0, 7)}-${alpha}`, `dyn-bg-${base}-${alpha}`, `background-color: ${tinted.value}`);
}

export function dynamicBorderAlphaClass(colour: string | null | undefined, alpha: string): string {
  const tinted = withAlpha(colour, alpha);
  const value = tinted ? tinted.value : defaultColour;
  const base = sanitised(tinted ? tinted.value.slice(0, 7) : defaultColour);
  const suffix = tinted ? `-${alpha}` : '';
  return classFor(`border-${value}`, `dyn-border-${base}${suffix}`, `border-color: ${value}`);
}

export function dynamicBorderLeftClass(colour: string | null | undefined, width = '3px'): string {
  const value = safeColourOr(colour);
  const size = pixelWidth.test(width) ? width : '3px';
  const widthPart = size === '3px' ? '' : `-${sanitised(size)}`;
  return classFor(`bl-${size}-${value}`, `dyn-bl-${sanitised(value)}${widthPart}`, `border-left: ${size} solid ${value}`);
}

// The background class of a colour the author may have left unset or set
// to something unsafe: none, so the caller keeps its own look.
export function dynamicBackgroundClass(colour: string): string | null {
  return isSafeColour(colour) ? dynamicBgClass(colour) : null;
}

// The text colour readable on a tag of `colour`: dark on a light colour,
// the theme's text colour otherwise (and for any colour that is not
// "#RRGGBB...", a CSS variable included).
export function tagTextColor(colour: string | null | undefined): string {
  const hex = (colour ?? '').trim().replace('#', '');
  const channel = (at: number) => Number.parseInt(hex.slice(at, at + 2), 16);
  const [red, green, blue] = [channel(0), channel(2), channel(4)];
  const luminance = (0.299 * red + 0.587 * green + 0.114 * blue) / 255;
  return /^[0-9a-fA-F]{6}/.test(hex) && luminance > 0.5 ? 'var(--color-darkest-background)' : 'var(--color-text-primary)';
}
