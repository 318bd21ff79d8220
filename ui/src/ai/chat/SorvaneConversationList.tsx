import { Bot } from 'lucide-react';
import { useEffect, useState } from 'react';

import { useAlerts } from '../../alerts/AlertContext';
import { useWebService } from '../../api/useWebService';
import { useBook } from '../../book/BookContext';
import { useTranslations } from '../../i18n/useTranslations';
import { messageOf } from '../../shared/messageOf';

export interface ConversationSummary {
  id: string;
  title: string;
  startDate?: string;
  status?: number;
  mode?: string;
}

// The status dot's colour; the meaning of each status is the server's.
export function statusColour(status: unknown): string {
  if (status === 2) return 'bg-accent-blue';
  if (status === 3) return 'bg-primary';
  if (status === 4) return 'bg-error';
  return 'bg-muted';
}

export function SorvaneConversationList({ handleSelectConversation }: { handleSelectConversation: (id: string) => void }) {
  const t = useTranslations('sorvaneList');
  const web = useWebService();
  const { book } = useBook();
  const { errorMessage } = useAlerts();
  const [conversations, setConversations] = useState<ConversationSummary[]>([]);

  useEffect(() => {
    void (async () => {
      try {
        const answer = await web.get('sorvane/conversations', book ? { id: book.bookId } : {});
        if (Array.isArray(answer) && answer.length > 0) setConversations(answer as ConversationSummary[]);
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('error.unknown'));
      }
    })();
    // read each time the list is shown
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  return (
    <ul className="flex flex-col gap-1 p-2" data-testid="sorvane-conversations">
      {conversations.map((conversation) => (
        <li key={conversation.id}>
          <button
            type="button"
            onClick={() => handleSelectConversation(conversation.id)}
            className="flex w-full cursor-pointer items-center gap-3 rounded-xl px-3 py-2 text-left transition-colors hover:bg-secondary"
          >
            <span className={`h-2 w-2 shrink-0 rounded-full ${statusColour(conversation.status)}`} aria-hidden />
            <Bot size={18} className="shrink-0 text-primary" aria-hidden />
            <span className="flex min-w-0 flex-1 flex-col">
              <span className="truncate text-sm text-text-primary">{conversation.title || t('untitled')}</span>
              {conversation.startDate && <span className="text-xs text-muted">{conversation.startDate}</span>}
            </span>
            {conversation.mode && <span className="shrink-0 rounded-full bg-secondary px-2 py-0.5 text-xs text-text-secondary">{conversation.mode}</span>}
          </button>
        </li>
      ))}
    </ul>
  );
}
