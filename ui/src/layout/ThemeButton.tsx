import { Moon, Sun } from 'lucide-react';

import { useTranslations } from '../i18n/useTranslations';
import { useThemeContext } from '../theme/ThemeContext';
import { IconButton } from './IconButton';

// Swaps the two palettes.
export function ThemeButton() {
  const t = useTranslations('controllerBar');
  const { theme, setTheme } = useThemeContext();
  const dark = theme === 'dark';
  return <IconButton icon={dark ? Sun : Moon} tooltip={t(dark ? 'switchToLightTheme' : 'switchToDarkTheme')} onClick={() => setTheme(dark ? 'light' : 'dark')} />;
}
