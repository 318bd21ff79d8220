import { Circle, Wifi } from 'lucide-react';

import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';

// Online / offline by hand, once the user's local database is open.
export function OfflineToggle() {
  const t = useTranslations('offline.toggle');
  const { offlineMode, toggleOfflineMode } = useOfflineMode();
  if (!offlineMode.isDatabaseInitialized) return null;
  const offline = offlineMode.isOffline;
  const Icon = offline ? Circle : Wifi;
  return (
    <button
      type="button"
      title={t(offline ? 'switchToOnline' : 'switchToOffline')}
      onClick={toggleOfflineMode}
      className={`inline-flex cursor-pointer items-center gap-1.5 rounded-xl px-3 py-1.5 text-xs font-semibold transition-colors ${
        offline ? 'bg-accent-orange/15 text-accent-orange hover:bg-accent-orange/25' : 'bg-success/15 text-success hover:bg-success/25'
      }`}
    >
      <Icon size={14} aria-hidden />
      {t(offline ? 'offline' : 'online')}
    </button>
  );
}
