import { Construction } from 'lucide-react';

import { EmptyState } from '../components/EmptyState';
import { useTranslations } from '../i18n/useTranslations';

// What a settings page shows until its screens exist.
export function OwnerPagePlaceholder(props: { ownerKind?: string; ownerId?: string; enabled?: boolean }) {
  const t = useTranslations('bookSettingOption');
  return (
    <div data-owner-kind={props.ownerKind} data-enabled={props.enabled === undefined ? undefined : String(props.enabled)}>
      <EmptyState icon={Construction} title={t('notAvailable')} />
    </div>
  );
}
