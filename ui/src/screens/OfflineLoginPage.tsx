import { useTranslations } from '../i18n/useTranslations';
import { SignInFrame } from './SignInFrame';

// The offline sign-in route; its PIN form comes with the offline screens.
export function OfflineLoginPage() {
  const t = useTranslations('offline.pin.verify');
  return <SignInFrame title={t('title')} subtitle={t('subtitle')} />;
}
