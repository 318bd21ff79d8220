import { MessageSquare } from 'lucide-react';
import { useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { apiPost } from '../api';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import { ModalDialog } from './ModalDialog';

// A bug report or a suggestion to the maker, sent as typed.
export function FeedbackDialog({ onClose }: { onClose: () => void }) {
  const t = useTranslations('feedback');
  const { errorMessage, successMessage } = useAlerts();
  const { session } = useSession();
  const { lang } = useLang();
  const [subject, setSubject] = useState('');
  const [message, setMessage] = useState('');
  const [sending, setSending] = useState(false);

  const send = async () => {
    if (subject.trim() === '' || message.trim() === '') return errorMessage(t('errors.missingFields'));
    setSending(true);
    try {
      await apiPost('feedback', { subject, message }, session.accessToken, lang);
      successMessage(t('success'));
      onClose();
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errors.sendFailed'));
    } finally {
      setSending(false);
    }
  };

  const field = 'w-full rounded-xl border border-secondary bg-darkest-background px-4 py-2.5 text-text-primary placeholder:text-text-dimmed focus:border-primary focus:outline-none';
  return (
    <ModalDialog title={t('title')} icon={MessageSquare} size="sm" onClose={onClose} onConfirm={() => void send()} confirmText={t(sending ? 'sending' : 'send')} cancelText={t('cancel')}>
      <div className="flex flex-col gap-3">
        <input aria-label={t('subjectPlaceholder')} placeholder={t('subjectPlaceholder')} value={subject} onChange={(event) => setSubject(event.target.value)} className={field} />
        <textarea aria-label={t('messagePlaceholder')} rows={3} placeholder={t('messagePlaceholder')} value={message} onChange={(event) => setMessage(event.target.value)} className={`${field} min-h-[200px] resize-y`} />
      </div>
    </ModalDialog>
  );
}
