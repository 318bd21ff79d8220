import { Settings } from 'lucide-react';

import { useTranslations } from '../i18n/useTranslations';
import { ModalDialog } from '../layout/ModalDialog';

// The open book's settings; its pages come with the book screens.
export function BookSettingsDialog({ onClose }: { onClose: () => void }) {
  const t = useTranslations('controllerBar');
  return <ModalDialog title={t('bookSettings')} icon={Settings} onClose={onClose} />;
}
