import { Download, Upload } from 'lucide-react';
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
  bookValue: string;
  bookElementId: string;
  field: string;
  elementType: string;
  onPull: () => void;
  onPushed: () => void;
  children: ReactNode;
}

interface PushAnswer {
  success?: boolean;
  updatedCount?: number;
}

// One field of a book element linked to a series element, with the pull
// and push of its value; without a link the field alone.
export function SyncFieldWrapper({ seriesElementId, seriesValue, bookValue, bookElementId, field, elementType, onPull, onPushed, children }: Props) {
  const t = useTranslations('syncField');
  const alerts = useAlerts();
  const { book } = useBook();
  const { session } = useSession();
  const { lang } = useLang();
  const { isCurrentlyOffline } = useOfflineMode();
  const queueForCopy = useLocalCopyQueue();
  const [pushing, setPushing] = useState(false);
  if (!seriesElementId) return <>{children}</>;

  const differs = seriesValue !== bookValue;
  const push = async () => {
    setPushing(true);
    try {
      const data = { syncType: elementType, bookElementId, field, value: bookValue };
      let answer: PushAnswer;
      if (isCurrentlyOffline() || book?.localBook) answer = await invokeCommand<PushAnswer>('series_sync_upload', { data });
      else {
        answer = (await apiPost('series/propagate', { type: elementType, bookElementId, field, value: bookValue }, session.accessToken, lang)) as PushAnswer;
        // the open book's local copy takes the same push when it is replayed
        if (book) queueForCopy({ bookId: book.bookId }, 'series_sync_upload', data);
      }
      if (answer?.success) {
        alerts.successMessage(t('uploadSuccess', { count: answer.updatedCount ?? 0 }));
        onPushed();
      }
    } catch (failure) {
      alerts.errorMessage(messageOf(failure));
    } finally {
      setPushing(false);
    }
  };

  return (
    <div className="flex items-end gap-1">
      <IconButton icon={Download} size="sm" tooltip={t('downloadTooltip')} disabled={!differs} onClick={onPull} />
      <div className="min-w-0 flex-1">{children}</div>
      <IconButton icon={Upload} size="sm" tooltip={t('uploadTooltip')} disabled={!differs || pushing} onClick={push} />
    </div>
  );
}
