import { LoaderCircle, LogIn, RotateCw } from 'lucide-react';

import { Button } from '../components/Button';
import { useTranslations } from '../i18n/useTranslations';
import { logoutAndOpenLogin } from '../shell/loginWindow';
import { page } from '../shell/page';

// What the main window shows until the session is restored. When start-up
// cannot go on, it says why and offers to try again or to sign in anew.
export function LoadingScreen({ startupError = null }: { startupError?: string | null }) {
  const t = useTranslations('homePage');
  return (
    <main className="flex h-full flex-col items-center justify-center gap-6 bg-background px-6 text-text-primary">
      <img
        src="/logo.png"
        alt="Velkora Logo"
        width={400}
        height={400}
        className="h-[min(400px,45vh)] w-auto select-none"
        style={startupError ? undefined : { animation: 'logo-pulse 2.4s ease-in-out infinite' }}
        draggable={false}
      />
      {startupError === null ? (
        <div className="flex items-center gap-3 text-text-secondary" role="status">
          <LoaderCircle size={22} className="animate-spin text-primary" aria-hidden />
          <span className="text-lg">{t('loading')}</span>
        </div>
      ) : (
        <div className="flex max-w-md flex-col items-center gap-4 text-center" role="alert">
          <h1 className="font-display text-2xl">{t('startup.failedTitle')}</h1>
          <p className="text-text-secondary">{startupError}</p>
          <div className="flex flex-wrap justify-center gap-3">
            <Button icon={RotateCw} onClick={() => page.reload()}>
              {t('startup.retry')}
            </Button>
            <Button variant="secondary" icon={LogIn} onClick={() => void logoutAndOpenLogin().catch(() => page.reload())}>
              {t('startup.signInAgain')}
            </Button>
          </div>
        </div>
      )}
    </main>
  );
}
