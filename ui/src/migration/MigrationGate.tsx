import { AlertTriangle, LoaderCircle, RotateCw } from 'lucide-react';
import { useEffect, useState, type ReactNode } from 'react';

import { autoMigrateElectron } from '../commands';
import { Button } from '../components/Button';
import { changeLanguage, isSupportedLanguage } from '../i18n/catalogue';
import { useTranslations } from '../i18n/useTranslations';
import { currentWindow, PageWithoutKeyError } from '../platform';
import { getCookie } from '../shared/cookies';
import { page } from '../shell/page';
import { showTheme, storedTheme } from '../theme/useTheme';

type Phase = 'pending' | 'error' | 'noKey' | 'done';

// Wraps everything a window renders: before anything else, the back end
// takes over the previous version's data. Data taken over now means a
// fresh page, on which nothing is left to take over.
export function MigrationGate({ children }: { children: ReactNode }) {
  const t = useTranslations('migration');
  const [phase, setPhase] = useState<Phase>('pending');
  const [retry, setRetry] = useState(0);

  // The gate shows before the window's providers: it speaks the language
  // the user chose already and, in the main window, wears the palette the
  // frame will restore (the sign-in window keeps the default one).
  useEffect(() => {
    const stored = getCookie('lang');
    if (isSupportedLanguage(stored)) void changeLanguage(stored);
    if (currentWindow().label === 'main') showTheme(storedTheme().theme);
  }, []);

  useEffect(() => {
    let live = true;
    setPhase('pending');
    autoMigrateElectron()
      .then((answer) => {
        if (!live) return;
        if (answer?.migrated) page.reload();
        else setPhase(answer?.error ? 'error' : 'done');
      })
      .catch((failure: unknown) => live && setPhase(failure instanceof PageWithoutKeyError ? 'noKey' : 'error'));
    return () => {
      live = false;
    };
  }, [retry]);

  if (phase === 'done') return <>{children}</>;

  return (
    <main className="flex h-full flex-col items-center justify-center gap-6 bg-background px-6 text-center font-lora text-text-primary">
      <img src="/logo.png" alt="Velkora" width={320} height={107} className="h-[107px] w-[320px] object-contain select-none" draggable={false} />
      {phase === 'pending' ? (
        <div role="status" className="flex items-center gap-3 text-text-secondary">
          <LoaderCircle size={22} className="animate-spin text-primary" aria-hidden />
          <span className="text-lg">{t('autoMigrating')}</span>
        </div>
      ) : phase === 'noKey' ? (
        // Retrying or going on would only meet the same refusal.
        <div role="alert" className="flex max-w-md flex-col items-center gap-4">
          <AlertTriangle size={36} strokeWidth={1.5} className="text-warning" aria-hidden />
          <h1 className="font-display text-2xl">{t('noKeyTitle')}</h1>
          <p className="text-text-secondary">{t('noKeyText')}</p>
        </div>
      ) : (
        <div role="alert" className="flex max-w-md flex-col items-center gap-4">
          <AlertTriangle size={36} strokeWidth={1.5} className="text-warning" aria-hidden />
          <h1 className="font-display text-2xl">{t('autoErrorTitle')}</h1>
          <p className="text-text-secondary">{t('autoErrorText')}</p>
          <Button size="lg" icon={RotateCw} onClick={() => setRetry((count) => count + 1)}>
            {t('autoErrorRetry')}
          </Button>
          <button type="button" onClick={() => setPhase('done')} className="cursor-pointer text-sm text-text-secondary underline hover:text-text-primary">
            {t('autoErrorContinue')}
          </button>
          <p className="text-xs text-warning">{t('autoErrorContinueWarning')}</p>
        </div>
      )}
    </main>
  );
}
