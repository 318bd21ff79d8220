import { Button } from '../components/Button';
import { useTranslations } from '../i18n/useTranslations';
import { DialogCard } from './DialogCard';

interface Props {
  firstLogin?: boolean;
  onClose: () => void;
  onSuccess: () => void;
}

// Offers to choose an offline PIN; its form comes with the offline screens.
export function PinSetupDialog({ firstLogin = false, onClose }: Props) {
  const t = useTranslations('offline.pin.setup');
  return (
    <DialogCard label="pin-setup" title={t(firstLogin ? 'titleFirstLogin' : 'title')} subtitle={t('subtitle')}>
      <div className="mt-6 flex justify-end">
        <Button variant="secondary" onClick={onClose}>
          {t('laterButton')}
        </Button>
      </div>
    </DialogCard>
  );
}
