import { useTranslations } from '../i18n/useTranslations';
import { SignInFrame } from './SignInFrame';

// The password reset route; its steps come with the account screens.
export function ResetPasswordPage() {
  const t = useTranslations('resetPassword');
  return <SignInFrame title={t('title')} />;
}
