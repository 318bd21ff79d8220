import { createContext, useContext } from 'react';

export type Theme = 'dark' | 'light';

export interface ThemeState {
  theme: Theme;
  setTheme: (theme: Theme) => void;
}

export const ThemeContext = createContext<ThemeState>({ theme: 'dark', setTheme: () => {} });
export const useThemeContext = () => useContext(ThemeContext);
