import { useTranslations } from '../i18n/useTranslations';
import { DialogCard } from './DialogCard';

interface Props {
  onSuccess: (userId: string) => void;
  onCancel: () => void;
}

// Asks for the offline PIN at an offline start; its form comes with the
// offline screens.
export function PinVerifyDialog(_: Props) {
  const t = useTranslations('offline.pin.verify');
  return <DialogCard label="pin-verify" title={t('title')} subtitle={t('subtitle')} />;
}
