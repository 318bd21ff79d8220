import { ArrowLeft, KeyRound, Lock, Mail, User } from 'lucide-react';
import { useState } from 'react';
import { Link } from 'react-router';

import { AuthField } from '../accounts/AuthField';
import { registrationProblem, type RegistrationFields } from '../accounts/registrationChecks';
import { isEmptyAnswer } from '../accounts/signInChecks';
import { StepProgress, SuccessBox } from '../accounts/StepProgress';
import { useAlerts } from '../alerts/AlertContext';
import { apiPostPublic } from '../api';
import { Button } from '../components/Button';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { SignInCard, SignInFrame } from './SignInFrame';

// Creating an account: the details, then the code e-mailed to the address.
// It does not sign in; it ends with the way to the sign-in screen.
export function RegisterPage() {
  const t = useTranslations();
  const { errorMessage, successMessage } = useAlerts();
  const { lang } = useLang();
  const [step, setStep] = useState<1 | 2>(1);
  const [fields, setFields] = useState({ username: '', email: '', password: '', repeatPassword: '' });
  const [code, setCode] = useState('');
  const [verified, setVerified] = useState(false);
  const field = (name: keyof typeof fields) => (value: string) => setFields((current) => ({ ...current, [name]: value }));

  const next = async () => {
    const problem = registrationProblem(fields);
    if (problem) return errorMessage(t(`registerStepOne.error.${problem}`));
    try {
      const { username, email, password, repeatPassword } = fields;
      const answer = await apiPostPublic('register/pre', { username, email, password, retypePass: repeatPassword }, lang);
      if (isEmptyAnswer(answer)) return errorMessage(t('registerStepOne.error.preRegister'));
      errorMessage(''); // an earlier refusal no longer holds
      successMessage(t('registerStepOne.success.preRegister'));
      setStep(2);
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('registerStepOne.error.unknown'));
    }
  };

  const verify = async () => {
    if (code === '') return errorMessage(t('registerStepTwo.error.codeIncorrect'));
    try {
      const answer = await apiPostPublic('register/verify-code', { verifyCode: code, email: fields.email }, lang);
      if (isEmptyAnswer(answer)) return errorMessage(t('registerStepTwo.error.codeIncorrect'));
      setVerified(true);
      errorMessage('');
      successMessage(t('registerStepTwo.success.verified'));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('registerStepTwo.error.unknown'));
    }
  };

  const one = (name: keyof RegistrationFields) => t(`registerStepOne.fields.${name}.label`);
  const hint = (name: keyof RegistrationFields) => t(`registerStepOne.fields.${name}.placeholder`);

  return (
    <SignInFrame title={t('registerPage.title')} subtitle={t('registerPage.subtitle')}>
      <StepProgress step={step} steps={2} />
      {verified ? (
        <SignInCard className="flex flex-col gap-5">
          <SuccessBox text={t('registerStepTwo.confirmed')} />
          <Link to="/login" className="block">
            <Button size="lg" fullWidth>
              {t('registerStepTwo.start')}
            </Button>
          </Link>
        </SignInCard>
      ) : step === 1 ? (
        <form
          onSubmit={(event) => {
            event.preventDefault();
            void next();
          }}
          noValidate
          className="flex flex-col gap-4"
        >
          <SignInCard className="flex flex-col gap-4">
            <AuthField id="register-username" label={one('username')} placeholder={hint('username')} icon={User} autoComplete="username" value={fields.username} onValue={field('username')} note={t('registerStepOne.fields.username.note')} />
            <AuthField id="register-email" type="email" label={one('email')} placeholder={hint('email')} icon={Mail} autoComplete="email" value={fields.email} onValue={field('email')} />
            <AuthField id="register-password" type="password" label={one('password')} placeholder={hint('password')} icon={Lock} autoComplete="new-password" value={fields.password} onValue={field('password')} />
            <AuthField id="register-repeat" type="password" label={one('repeatPassword')} placeholder={hint('repeatPassword')} icon={Lock} autoComplete="new-password" value={fields.repeatPassword} onValue={field('repeatPassword')} />
          </SignInCard>
          <Button type="submit" size="lg" fullWidth>
            {t('registerStepOne.next')}
          </Button>
          <Link to="/login/login" className="block">
            <Button variant="secondary" fullWidth icon={ArrowLeft}>
              {t('registerPage.backToLogin')}
            </Button>
          </Link>
        </form>
      ) : (
        <form
          onSubmit={(event) => {
            event.preventDefault();
            void verify();
          }}
          className="flex flex-col gap-4"
        >
          <SignInCard className="flex flex-col gap-4">
            <div className="text-sm text-text-secondary">
              <p>{t('registerStepTwo.instructions.sent')}</p>
              <p className="mt-1 text-text-dimmed">{t('registerStepTwo.instructions.checkInbox')}</p>
            </div>
            <AuthField id="register-code" label={t('registerStepTwo.fields.code.label')} placeholder={t('registerStepTwo.fields.code.placeholder')} icon={KeyRound} autoComplete="one-time-code" value={code} onValue={setCode} />
          </SignInCard>
          <Button type="submit" size="lg" fullWidth>
            {t('registerStepTwo.verify')}
          </Button>
          <Button variant="secondary" fullWidth onClick={() => setStep(1)}>
            {t('registerStepTwo.back')}
          </Button>
        </form>
      )}
    </SignInFrame>
  );
}
