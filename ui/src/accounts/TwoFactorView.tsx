import { ShieldCheck } from 'lucide-react';
import { useState, type FormEvent } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { apiPost } from '../api';
import { Button } from '../components/Button';
import { setToken } from '../commands';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { SignInCard } from '../screens/SignInFrame';
import { messageOf } from '../shared/messageOf';
import { onAuthSuccess } from '../shell/loginWindow';
import { authenticatorCode, recoveryCode } from './signInChecks';

// The second factor: the authenticator's six digits or a recovery code,
// sent with the pending token as the bearer.
export function TwoFactorView({ pendingToken, onBack }: { pendingToken: string; onBack: () => void }) {
  const t = useTranslations('loginForm');
  const { errorMessage } = useAlerts();
  const { lang } = useLang();
  const [code, setCode] = useState('');
  const [verifying, setVerifying] = useState(false);
  const [recoveryMode, setRecoveryMode] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (code === '') return;
    setVerifying(true);
    errorMessage('');
    try {
      const answer = recoveryMode
        ? await apiPost('twofactor/recovery-codes/validate', { code }, pendingToken, lang)
        : await apiPost('twofactor/validate', { token: code }, pendingToken, lang);
      await setToken(answer as string);
      await onAuthSuccess();
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('error.unknown'));
    } finally {
      setVerifying(false);
    }
  };

  return (
    <SignInCard>
      <form onSubmit={submit} className="flex flex-col gap-5">
        <div className="flex flex-col items-center gap-3 text-center">
          <span className="flex h-14 w-14 items-center justify-center rounded-2xl bg-primary/15 text-primary">
            <ShieldCheck size={28} strokeWidth={1.75} aria-hidden />
          </span>
          <h1 className="font-display text-2xl">{t('twoFactor.title')}</h1>
          <p className="text-sm text-text-secondary">{t('twoFactor.description')}</p>
        </div>
        <div className="flex flex-col gap-1.5">
          <label htmlFor="two-factor-code" className="text-sm font-semibold">
            {t(recoveryMode ? 'twoFactor.recoveryLabel' : 'twoFactor.label')}
          </label>
          <input
            id="two-factor-code"
            key={recoveryMode ? 'recovery' : 'authenticator'}
            autoFocus
            autoComplete="one-time-code"
            inputMode={recoveryMode ? 'text' : 'numeric'}
            placeholder={recoveryMode ? 'XXXX-XXXX' : '000000'}
            maxLength={recoveryMode ? 9 : 6}
            value={code}
            onChange={(event) => setCode(recoveryMode ? recoveryCode(event.target.value) : authenticatorCode(event.target.value))}
            className="w-full rounded-xl border border-secondary bg-darkest-background px-4 py-3 text-center font-mono text-2xl tracking-[0.4em] uppercase text-text-primary placeholder:text-text-dimmed focus:border-primary focus:ring-2 focus:ring-primary/25 focus:outline-none"
          />
        </div>
        <Button type="submit" size="lg" fullWidth disabled={code === ''} isLoading={verifying}>
          {t('twoFactor.submit')}
        </Button>
        <button
          type="button"
          onClick={() => {
            setRecoveryMode(!recoveryMode);
            setCode('');
          }}
          className="cursor-pointer self-center text-sm text-primary hover:underline"
        >
          {t(recoveryMode ? 'twoFactor.useAuthenticator' : 'twoFactor.useRecoveryCode')}
        </button>
        <Button variant="secondary" fullWidth onClick={onBack}>
          {t('twoFactor.back')}
        </Button>
      </form>
    </SignInCard>
  );
}
