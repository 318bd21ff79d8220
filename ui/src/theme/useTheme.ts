import { useCallback, useEffect, useState } from 'react';

import { getCookie, setCookie } from '../shared/cookies';
import type { Theme, ThemeState } from './ThemeContext';

const isTheme = (value: unknown): value is Theme => value === 'dark' || value === 'light';

// The palette kept in the `theme` cookie, dark when it holds nothing usable.
export function storedTheme(): { theme: Theme; usable: boolean } {
  const stored = getCookie('theme');
  return isTheme(stored) ? { theme: stored, usable: true } : { theme: 'dark', usable: false };
}

export function showTheme(theme: Theme) {
  document.documentElement.setAttribute('data-theme', theme);
}

// The palette of the page, restored from the `theme` cookie (dark when it
// holds nothing usable) and kept there for a year on every change.
export function useTheme(): ThemeState {
  const [theme, setThemeState] = useState<Theme>('dark');

  useEffect(() => {
    const stored = storedTheme();
    if (stored.usable) setThemeState(stored.theme);
    showTheme(stored.theme);
  }, []);

  const setTheme = useCallback((next: Theme) => {
    setThemeState(next);
    setCookie('theme', next, 365);
    showTheme(next);
  }, []);

  return { theme, setTheme };
}
