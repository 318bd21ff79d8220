import { Sparkles } from 'lucide-react';

import { useTranslations } from '../i18n/useTranslations';
import { ModalDialog } from '../layout/ModalDialog';

// The short story generator of the add-work dialog; the generator itself
// comes with the AI screens.
export function ShortStoryGenerator({ onClose }: { onClose: () => void }) {
  const t = useTranslations('addWork');
  const tc = useTranslations('common');
  const to = useTranslations('bookSettingOption');
  return (
    <ModalDialog title={t('generateShortStory.title')} icon={Sparkles} size="md" onClose={onClose} cancelText={tc('cancel')}>
      <p className="text-text-secondary">{to('notAvailable')}</p>
    </ModalDialog>
  );
}
