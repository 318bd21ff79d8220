import { Lock, Mail, Wifi } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { Link } from 'react-router';

import { AuthField } from '../accounts/AuthField';
import { LanguageSwitch } from '../accounts/LanguageSwitch';
import { isEmptyAnswer, pendingTokenOf, signInProblem } from '../accounts/signInChecks';
import { SocialSignIn, socialButtonClass } from '../accounts/SocialSignIn';
import { TwoFactorView } from '../accounts/TwoFactorView';
import { useOfflineWarning } from '../accounts/useOfflineWarning';
import { useAlerts } from '../alerts/AlertContext';
import { apiPostPublic } from '../api';
import { Button } from '../components/Button';
import { setToken } from '../commands';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { onAuthSuccess } from '../shell/loginWindow';
import { SignInCard, SignInFrame } from './SignInFrame';

// The sign-in screen of the `login` window: e-mail and password, then the
// second factor when the account asks for one, or a social provider.
export function LoginPage() {
  const t = useTranslations();
  const { errorMessage } = useAlerts();
  const { lang } = useLang();
  const offlineWarning = useOfflineWarning();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [busy, setBusy] = useState(false);
  const [pendingToken, setPendingToken] = useState<string | null>(null);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setBusy(true);
    errorMessage('');
    const problem = signInProblem(email, password);
    if (problem) {
      errorMessage(t(`loginForm.error.${problem}`));
      setBusy(false);
      return;
    }
    try {
      const answer = await apiPostPublic('login', { email, password }, lang);
      if (isEmptyAnswer(answer)) {
        errorMessage(t('loginForm.error.connection'));
        return;
      }
      const pending = pendingTokenOf(answer);
      if (pending !== null) {
        setPendingToken(pending);
        return;
      }
      await setToken(answer as string);
      await onAuthSuccess();
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('loginForm.error.unknown'));
    } finally {
      setBusy(false);
    }
  };

  if (pendingToken !== null) {
    return (
      <SignInFrame>
        <TwoFactorView pendingToken={pendingToken} onBack={() => setPendingToken(null)} />
      </SignInFrame>
    );
  }

  const warning = offlineWarning !== 'none' && (
    <div role="status" className="flex gap-3 rounded-2xl border border-warning/40 bg-warning/10 p-4 text-sm">
      <Wifi size={20} strokeWidth={1.75} aria-hidden className="mt-0.5 shrink-0 text-warning" />
      {offlineWarning === 'unlockWithPin' ? (
        <div className="flex flex-1 flex-wrap items-center justify-between gap-3">
          <p className="font-semibold text-warning">{t('offline.mode.title')}</p>
          <Link to="/login/offline" className="inline-flex items-center gap-2 rounded-xl bg-primary px-4 py-2 font-semibold text-white hover:bg-primary-dark">
            <Lock size={16} aria-hidden />
            {t('offline.pin.verify.unlockButton')}
          </Link>
        </div>
      ) : (
        <div>
          <p className="font-semibold text-warning">{t('loginPage.offlineWarning.title')}</p>
          <p className="mt-1 text-text-secondary">{t('loginPage.offlineWarning.message')}</p>
        </div>
      )}
    </div>
  );

  return (
    <SignInFrame title={t('loginPage.title')} subtitle={t('loginPage.welcome')} above={warning}>
      <SignInCard>
        <div className="absolute top-4 right-4">
          <LanguageSwitch />
        </div>
        <form onSubmit={submit} noValidate className="mt-6 flex flex-col gap-5">
          <AuthField
            id="login-email"
            type="email"
            autoComplete="email"
            label={t('loginForm.fields.email.label')}
            placeholder={t('loginForm.fields.email.placeholder')}
            icon={Mail}
            value={email}
            onValue={setEmail}
          />
          <AuthField
            id="login-password"
            type="password"
            autoComplete="current-password"
            label={t('loginForm.fields.password.label')}
            placeholder={t('loginForm.fields.password.placeholder')}
            icon={Lock}
            value={password}
            onValue={setPassword}
            aside={
              <Link to="/login/reset-password" className="text-xs text-primary hover:underline">
                {t('loginForm.fields.password.forgot')}
              </Link>
            }
          />
          <Button type="submit" size="lg" fullWidth isLoading={busy}>
            {t('loginForm.submit')}
          </Button>
        </form>
        <div className="my-6 flex items-center gap-3 text-xs text-text-dimmed">
          <span className="h-px flex-1 bg-secondary" />
          {t('loginPage.orSocial')}
          <span className="h-px flex-1 bg-secondary" />
        </div>
        <div className="flex justify-center gap-3">
          <Link to="/login/register" aria-label={t('registerPage.title')} className={`${socialButtonClass} bg-secondary text-text-primary hover:bg-gray-dark`}>
            <Mail size={22} strokeWidth={1.75} aria-hidden />
          </Link>
          <SocialSignIn />
        </div>
      </SignInCard>
    </SignInFrame>
  );
}
