import { useEffect, useState } from 'react';
import { Outlet } from 'react-router';

import { AlertProvider } from '../alerts/AlertProvider';
import { changeLanguage, isSupportedLanguage, type Lang } from '../i18n/catalogue';
import { LangContext } from '../i18n/LangContext';
import { OfflineModeProvider } from '../offline/OfflineModeProvider';
import { installCrashReporter } from '../shared/installCrashReporter';
import { getCookie } from '../shared/cookies';
import { ThemeContext } from '../theme/ThemeContext';
import { useTheme } from '../theme/useTheme';
import { AppShell } from './AppShell';

// The providers of the main window's application routes.
export function AppProviders() {
  const [lang, setLang] = useState<Lang>('fr');
  const theme = useTheme();

  useEffect(() => {
    installCrashReporter();
    const stored = getCookie('lang');
    if (isSupportedLanguage(stored)) setLang(stored);
  }, []);

  useEffect(() => {
    void changeLanguage(lang);
  }, [lang]);

  return (
    <ThemeContext.Provider value={theme}>
      <LangContext.Provider value={{ lang, setLang }}>
        <OfflineModeProvider>
          <AlertProvider>
            <AppShell>
              <Outlet />
            </AppShell>
          </AlertProvider>
        </OfflineModeProvider>
      </LangContext.Provider>
    </ThemeContext.Provider>
  );
}
