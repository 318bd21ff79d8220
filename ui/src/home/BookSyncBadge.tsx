import { Cloud, CloudDownload, CloudUpload, LoaderCircle, type LucideIcon } from 'lucide-react';
import { useEffect, useState } from 'react';

import { useTranslations, type KeyUnder } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import type { SyncStatus } from './bookStatus';

const looks: Record<SyncStatus, { icon: LucideIcon; tip: KeyUnder<'bookCard'>; tint: string }> = {
  synced: { icon: Cloud, tip: 'synced', tint: 'bg-success/20 text-success' },
  'local-only': { icon: CloudUpload, tip: 'localOnly', tint: 'bg-warning/20 text-warning' },
  'server-only': { icon: CloudDownload, tip: 'serverOnly', tint: 'bg-info/20 text-info' },
  'to-sync-from-server': { icon: CloudDownload, tip: 'toSyncFromServer', tint: 'bg-primary/25 text-primary' },
  'to-sync-to-server': { icon: CloudUpload, tip: 'toSyncToServer', tint: 'bg-primary/25 text-primary' },
};

// The action a status offers (upload, download, either synchronisation),
// answering true on success; the synchronisation screens provide it.
export type SyncAction = (status: SyncStatus, bookId: string) => Promise<boolean>;

interface Props {
  bookId: string;
  status: SyncStatus;
  action?: SyncAction;
}

// A book's synchronisation state as one icon button: a disabled tick when
// synced, else the action that brings the book in step. Offline, or with no
// action to run, the button is disabled.
export function BookSyncBadge({ bookId, status, action }: Props) {
  const t = useTranslations('bookCard');
  const { isCurrentlyOffline } = useOfflineMode();
  const [running, setRunning] = useState(false);
  const [shown, setShown] = useState(status);
  useEffect(() => setShown(status), [status]);
  const { icon: Icon, tip, tint } = looks[shown];
  const disabled = shown === 'synced' || isCurrentlyOffline() || !action;

  const run = async () => {
    if (disabled || running || !action) return;
    setRunning(true);
    try {
      if (await action(shown, bookId)) setShown('synced');
    } finally {
      setRunning(false);
    }
  };

  return (
    <button
      type="button"
      data-sync-status={shown}
      title={t(tip)}
      aria-label={t(tip)}
      disabled={disabled || running}
      onClick={(event) => {
        event.stopPropagation();
        void run();
      }}
      className={`inline-flex h-7 w-7 items-center justify-center rounded-lg backdrop-blur-sm ${tint} ${disabled ? 'cursor-default' : 'cursor-pointer hover:brightness-125'}`}
    >
      {running ? <LoaderCircle size={14} className="animate-spin" aria-hidden /> : <Icon size={14} strokeWidth={2} aria-hidden />}
    </button>
  );
}
