import { useCallback, useEffect, useState } from 'react';

import { getCookie, setCookie } from '../shared/cookies';
import type { Theme, ThemeState } from './ThemeContext';

const isTheme = (value: unknown): value is Theme => value === 'dark' || value === 'light';

function showTheme(theme: Theme) {
  document.documentElement.setAttribute('data-theme', theme);
}

// The palette of the page, restored from the `theme` cookie (dark when it
// holds nothing usable) and kept there for a year on every change.
export function useTheme(): ThemeState {
  const [theme, setThemeState] = useState<Theme>('dark');

  useEffect(() => {
    const stored = getCookie('theme');
    if (isTheme(stored)) setThemeState(stored);
    showTheme(isTheme(stored) ? stored : 'dark');
  }, []);

  const setTheme = useCallback((next: Theme) => {
    setThemeState(next);
    setCookie('theme', next, 365);
    showTheme(next);
  }, []);

  return { theme, setTheme };
}
