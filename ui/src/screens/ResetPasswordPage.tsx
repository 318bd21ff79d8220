import { ArrowLeft, KeyRound, Lock, Mail } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { Link } from 'react-router';

import { AuthField } from '../accounts/AuthField';
import { checkAnswerOf, looksLikeEmail } from '../accounts/registrationChecks';
import { StepProgress, SuccessBox } from '../accounts/StepProgress';
import { useAlerts } from '../alerts/AlertContext';
import { apiPostPublic } from '../api';
import { Button } from '../components/Button';
import { useLang } from '../i18n/LangContext';
import { useTranslations, type KeyUnder } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { SignInCard, SignInFrame } from './SignInFrame';

// A forgotten password: the account's e-mail, the code sent to it, then the
// new password. The service judges the new password.
export function ResetPasswordPage() {
  const t = useTranslations('resetPassword');
  const { errorMessage, successMessage } = useAlerts();
  const { lang } = useLang();
  const [step, setStep] = useState<1 | 2 | 3>(1);
  const [email, setEmail] = useState('');
  const [code, setCode] = useState('');
  const [newPassword, setNewPassword] = useState('');
  const [codeVerified, setCodeVerified] = useState(false);

  // One check of the service: its message as a success or an error.
  const check = async (path: string, body: Record<string, string>, unknownKey: KeyUnder<'resetPassword'>, onValid: () => void) => {
    try {
      const answer = checkAnswerOf(await apiPostPublic(path, body, lang));
      if (!answer) return errorMessage(t(unknownKey));
      if (answer.valid) {
        errorMessage(''); // an earlier refusal no longer holds
        if (answer.message) successMessage(answer.message);
        onValid();
      } else if (answer.message) {
        errorMessage(answer.message);
      }
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t(unknownKey));
    }
  };

  const verifyEmail = () => {
    if (email === '') return errorMessage(t('error.emailInvalid'));
    if (!looksLikeEmail(email)) return errorMessage(t('error.emailFormat'));
    return check('user/email-check', { email }, 'error.emailUnknown', () => setStep(2));
  };
  const confirmCode = () => check('user/verify-code', { verifyCode: code, email }, 'error.codeUnknown', () => setCodeVerified(true));
  const changePassword = () => check('password/reset', { email, newPassword, code }, 'error.passwordUnknown', () => setStep(3));

  const backToLogin = (variant: 'primary' | 'secondary', label: string) => (
    <Link to="/login/login" className="block">
      <Button variant={variant} size={variant === 'primary' ? 'lg' : 'md'} fullWidth icon={variant === 'secondary' ? ArrowLeft : undefined}>
        {label}
      </Button>
    </Link>
  );

  const submit = (work: () => unknown) => (event: FormEvent) => {
    event.preventDefault();
    void work();
  };

  return (
    <SignInFrame title={t('title')} subtitle={t('subtitle')}>
      {step !== 3 && <StepProgress step={step} steps={3} />}
      {step === 1 && (
        <form onSubmit={submit(verifyEmail)} noValidate className="flex flex-col gap-4">
          <SignInCard>
            <AuthField id="reset-email" type="email" label={t('fields.email.label')} placeholder={t('fields.email.placeholder')} icon={Mail} autoComplete="email" value={email} onValue={setEmail} />
          </SignInCard>
          <Button type="submit" size="lg" fullWidth>
            {t('verify')}
          </Button>
          {backToLogin('secondary', t('backToLogin'))}
        </form>
      )}
      {step === 2 && (
        <form onSubmit={submit(codeVerified ? changePassword : confirmCode)} className="flex flex-col gap-4">
          <SignInCard className="flex flex-col gap-4">
            <AuthField id="reset-code" label={t('fields.code.label')} placeholder={t('fields.code.placeholder')} icon={KeyRound} autoComplete="one-time-code" value={code} onValue={setCode} disabled={codeVerified} />
            {codeVerified && (
              <AuthField id="reset-new-password" type="password" label={t('fields.newPassword.label')} placeholder={t('fields.newPassword.placeholder')} icon={Lock} autoComplete="new-password" value={newPassword} onValue={setNewPassword} autoFocus />
            )}
          </SignInCard>
          <Button type="submit" size="lg" fullWidth>
            {t(codeVerified ? 'changePassword' : 'confirm')}
          </Button>
          <Button variant="secondary" fullWidth onClick={() => setStep(1)}>
            {t('back')}
          </Button>
        </form>
      )}
      {step === 3 && (
        <SignInCard className="flex flex-col gap-5">
          <SuccessBox text={t('success')} />
          {backToLogin('primary', t('goToLogin'))}
        </SignInCard>
      )}
    </SignInFrame>
  );
}
