import { useTranslations } from '../i18n/useTranslations';
import { SignInFrame } from './SignInFrame';

// The registration route; its steps come with the account screens.
export function RegisterPage() {
  const t = useTranslations('registerPage');
  return <SignInFrame title={t('title')} />;
}
