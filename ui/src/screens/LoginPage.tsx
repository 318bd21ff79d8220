import { useTranslations } from '../i18n/useTranslations';
import { SignInFrame } from './SignInFrame';

// The sign-in route; its forms come with the account screens.
export function LoginPage() {
  const t = useTranslations('loginPage');
  return <SignInFrame title={t('title')} subtitle={t('welcome')} />;
}
