import { ArrowDown, ArrowUp } from 'lucide-react';
import { useState, type ReactNode } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { apiPost } from '../api';
import { useBook } from '../book/BookContext';
import { invokeCommand } from '../commands/invokeCommand';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import { useLocalCopyQueue } from '../sync/localCopyQueue';

interface Props {
  seriesElementId?: string | null;
  seriesValue: string;
  currentValue: string;
  bookElementId: string;
  field: string;
  elementType: string;
  // Copies the series value into the screen's record; nothing is sent.
  onDownload: () => void;
  // After a push the series accepted (the screen reloads the series list).
  onSyncComplete?: () => void;
  children: ReactNode;
}

interface PushAnswer {
  success?: boolean;
  updatedCount?: number;
}

// One field of a book element linked to a series element, with the pull
// and push of its value; without a link the field alone.
export function SyncFieldWrapper({ seriesElementId, seriesValue, currentValue, bookElementId, field, elementType, onDownload, onSyncComplete, children }: Props) {
  const t = useTranslations('syncField');
  const alerts = useAlerts();
  const { book } = useBook();
  const { session } = useSession();
  const { lang } = useLang();
  const { isCurrentlyOffline } = useOfflineMode();
  const queueForLocalCopy = useLocalCopyQueue();
  const [pushing, setPushing] = useState(false);
  if (!seriesElementId) return <>{children}</>;

  const differs = seriesValue !== currentValue;
  const push = async () => {
    if (pushing) return;
    setPushing(true);
    try {
      const data = { type: elementType, bookElementId, field, value: currentValue };
      const local = isCurrentlyOffline() || book?.localBook;
      const answer = (local
        ? await invokeCommand('series_sync_upload', { data })
        : await apiPost('series/propagate', data, session.accessToken, lang)) as PushAnswer;
      // the open book's local copy makes the same push when its turn comes
      if (!local && book) queueForLocalCopy({ bookId: book.bookId }, 'series_sync_upload', data);
      if (answer?.success) {
        alerts.successMessage(t('uploadSuccess', { count: answer.updatedCount ?? 0 }));
        onSyncComplete?.();
      }
    } catch (failure) {
      alerts.errorMessage(messageOf(failure));
    } finally {
      setPushing(false);
    }
  };

  return (
    <div className="flex items-end gap-1">
      <IconButton icon={ArrowDown} size="sm" variant={differs ? 'primary' : 'muted'} tooltip={t('downloadTooltip')} disabled={!differs} onClick={onDownload} />
      <div className="min-w-0 flex-1">{children}</div>
      <IconButton icon={ArrowUp} size="sm" variant={differs && !pushing ? 'primary' : 'muted'} tooltip={t('uploadTooltip')} disabled={!differs || pushing} onClick={push} />
    </div>
  );
}
