// Background colours chosen by the author (a character's colour), as CSS
// classes in one adopted style sheet. Only a colour of the three safe forms
// ever reaches the sheet: "#RRGGBB", "#RRGGBBAA" or "var(--name)".
const safeColour = /^(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{8}|var\(--[A-Za-z0-9_-]+\))$/;

export const isSafeColour = (colour: string) => safeColour.test(colour.trim());

let sheet: CSSStyleSheet | null = null;
const made = new Set<string>();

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

// The class whose background is `colour`, made once; none for any other text.
export function dynamicBackgroundClass(colour: string): string | null {
  const value = colour.trim();
  if (!isSafeColour(value)) return null;
  const name = `dyn-bg-${value.replace(/[^A-Za-z0-9]/g, '')}`;
  if (!made.has(name)) {
    made.add(name);
    styleSheet()?.insertRule(`.${name} { background-color: ${value}; }`);
  }
  return name;
}
