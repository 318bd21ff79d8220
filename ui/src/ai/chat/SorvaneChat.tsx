import { Bot, Send, User } from 'lucide-react';
import { useEffect, useRef, useState, type KeyboardEvent } from 'react';

import { useAlerts } from '../../alerts/AlertContext';
import { useWebService } from '../../api/useWebService';
import { useBook, useChapter } from '../../book/BookContext';
import { ConfirmDialog } from '../../components/ConfirmDialog';
import { useLang } from '../../i18n/LangContext';
import { useTranslations } from '../../i18n/useTranslations';
import { messageOf } from '../../shared/messageOf';
import { contentOf } from '../stream/generationStream';
import { useGenerationStream } from '../stream/useGenerationStream';
import { useUsageCost } from '../stream/useUsageCost';
import { localClock, messagesOf, renamed, withAnswerText, type ChatMessage } from './chatMessages';
import { MarkdownAnswer } from './MarkdownAnswer';

type ChatContext = 'none' | 'chapter' | 'book';

interface Props {
  selectedConversation: string;
  setSelectConversation: (id: string) => void;
}

// The chat of the assistant: the conversation's messages, the streamed
// answer growing piece by piece, the context choice and the input.
export function SorvaneChat({ selectedConversation, setSelectConversation }: Props) {
  const t = useTranslations('sorvaneConversation');
  const tc = useTranslations('common');
  const web = useWebService();
  const { lang } = useLang();
  const { book } = useBook();
  const { chapter } = useChapter();
  const { errorMessage } = useAlerts();
  const applyCost = useUsageCost();
  const { run } = useGenerationStream();
  const [input, setInput] = useState('');
  const [messages, setMessages] = useState<ChatMessage[]>([]);
  const [waiting, setWaiting] = useState(false);
  const [context, setContext] = useState<ChatContext>('none');
  const [pendingContext, setPendingContext] = useState<Exclude<ChatContext, 'none'> | null>(null);
  const [mode, setMode] = useState('chatbot');
  const listEnd = useRef<HTMLDivElement>(null);
  const inputBox = useRef<HTMLTextAreaElement>(null);
  // The conversation the next send goes to, as it is at that moment.
  const conversation = useRef(selectedConversation);
  conversation.current = selectedConversation;

  useEffect(() => {
    if (selectedConversation === '') return;
    void (async () => {
      try {
        const answer = await web.get('sorvane/conversation', { id: selectedConversation }, 'fr');
        if (!answer) return;
        setMessages(messagesOf(answer));
        const type = (answer as { type?: unknown }).type;
        setMode(typeof type === 'string' && type !== '' ? type : 'chatbot');
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('genericError'));
      }
    })();
    // read once, when the chat is shown with a conversation
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  // Braced: the browser's scroll methods answer a promise, which an effect
  // must not return.
  useEffect(() => {
    listEnd.current?.scrollIntoView?.({ block: 'end' });
  }, [messages, waiting]);

  useEffect(() => {
    const box = inputBox.current;
    if (!box) return;
    box.style.height = 'auto';
    box.style.height = `${Math.min(120, Math.max(42, box.scrollHeight))}px`;
  }, [input]);

  const send = async () => {
    if (input.trim() === '') {
      errorMessage(t('emptyMessageError'));
      return;
    }
    const sentAt = Date.now();
    const userId = sentAt;
    let answerId: ChatMessage['id'] = sentAt + 1;
    let answerText = '';
    const clock = () => localClock(new Date(), lang);
    setMessages((list) => [...list, { id: userId, message: input, type: 'user', date: clock() }]);
    const body = {
      message: input,
      bookId: book?.bookId ?? null,
      chapterId: chapter?.chapterId ?? null,
      conversationId: conversation.current,
      mode,
      contextType: context,
      version: chapter ? (chapter.chapterContent?.version ?? null) : null,
    };
    setInput('');
    setWaiting(true);
    try {
      const outcome = await run({
        path: 'sorvane/chatbot/send',
        body,
        onEvent: (event) => {
          const piece = contentOf(event);
          if (piece !== null) {
            answerText += piece;
            setWaiting(false);
            const shownId = answerId;
            const text = answerText;
            setMessages((list) => withAnswerText(list, shownId, text, clock()));
          } else if (typeof event.error === 'string') {
            errorMessage(event.error);
          } else if ('conversationId' in event) {
            const answeredId = answerId;
            setMessages((list) => {
              const users = renamed(list, userId, event.userMessageId, event.userMessageDate);
              return renamed(users, answeredId, event.modelMessageId, event.modelMessageDate);
            });
            if (answerText !== '' && (typeof event.modelMessageId === 'string' || typeof event.modelMessageId === 'number')) answerId = event.modelMessageId;
            applyCost(event);
            if (conversation.current === '' && typeof event.conversationId === 'string') {
              conversation.current = event.conversationId;
              setSelectConversation(event.conversationId);
            }
          }
        },
        onUnreadableLine: () => errorMessage(t('genericError')),
        onRefused: (message) => errorMessage(message ?? t('genericError')),
        onNoBody: () => errorMessage(t('genericError')),
      });
      if (typeof outcome === 'object') errorMessage(messageOf(outcome.readFailure) ?? t('genericError'));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('genericError'));
    } finally {
      setWaiting(false);
    }
  };

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== 'Enter' || event.shiftKey) return;
    event.preventDefault();
    if (!waiting) void send();
  };

  const contexts: ChatContext[] = ['none', ...(chapter ? (['chapter'] as const) : []), ...(book ? (['book'] as const) : [])];
  const chooseContext = (next: ChatContext) => (next === 'none' ? setContext('none') : setPendingContext(next));

  return (
    <div className="flex h-full min-h-0 flex-col" data-testid="sorvane-chat">
      <div className="min-h-0 flex-1 overflow-y-auto px-3 py-4" role="log" aria-live="polite">
        {messages.length === 0 && !waiting && (
          <div className="flex flex-col items-center gap-3 px-4 py-10 text-center">
            <Bot size={40} className="text-primary" aria-hidden />
            <h3 className="font-display text-lg">{t('welcomeTitle')}</h3>
            <p className="text-sm text-text-secondary">{t('welcomeDescription')}</p>
            <p className="text-xs text-muted">{t('welcomeTip')}</p>
          </div>
        )}
        <ul className="flex flex-col gap-4">
          {messages.map((message) => (
            <li key={message.id} className={`flex gap-2 ${message.type === 'user' ? 'flex-row-reverse' : ''}`} data-message-type={message.type}>
              <span className="mt-1 shrink-0 text-muted">{message.type === 'user' ? <User size={18} aria-hidden /> : <Bot size={18} aria-hidden />}</span>
              <div className="flex max-w-[85%] flex-col gap-1">
                <div className={`rounded-2xl px-3 py-2 ${message.type === 'user' ? 'whitespace-pre-wrap bg-primary text-white' : 'bg-secondary text-text-primary'}`}>
                  {message.type === 'user' ? message.message : <MarkdownAnswer text={message.message} />}
                </div>
                <span className={`text-xs text-muted ${message.type === 'user' ? 'text-right' : ''}`}>{message.date}</span>
              </div>
            </li>
          ))}
          {waiting && (
            <li className="flex gap-2" data-testid="sorvane-typing">
              <Bot size={18} className="mt-1 shrink-0 text-muted" aria-hidden />
              <div className="flex items-center gap-2 rounded-2xl bg-secondary px-3 py-2 text-sm text-text-secondary">
                {t('loadingMessage')}
                <span className="flex gap-1" aria-hidden>
                  {[0, 0.3, 0.6].map((delay) => (
                    <span key={delay} className="h-1.5 w-1.5 animate-pulse rounded-full bg-primary" style={{ animationDuration: '1.5s', animationDelay: `${delay}s` }} />
                  ))}
                </span>
              </div>
            </li>
          )}
        </ul>
        <div ref={listEnd} />
      </div>
      <div className="flex items-center gap-2 border-t border-secondary px-3 py-2 text-xs">
        <span className="text-muted">{t('contextLabel')}</span>
        {contexts.map((each) => (
          <button
            key={each}
            type="button"
            aria-pressed={context === each}
            onClick={() => chooseContext(each)}
            className={`cursor-pointer rounded-full px-2.5 py-1 transition-colors ${context === each ? 'bg-primary text-white' : 'bg-secondary text-text-secondary hover:text-text-primary'}`}
          >
            {t(`context.${each}`)}
          </button>
        ))}
      </div>
      <div className="flex items-end gap-2 px-3 pb-3">
        <textarea
          ref={inputBox}
          rows={1}
          value={input}
          disabled={waiting}
          placeholder={t('inputPlaceholder')}
          aria-label={t('inputPlaceholder')}
          onChange={(event) => setInput(event.target.value)}
          onKeyDown={onKeyDown}
          className="input-base min-h-[42px] flex-1 resize-none rounded-xl px-3 py-2 text-sm disabled:opacity-50"
        />
        <button
          type="button"
          aria-label={t('send')}
          disabled={waiting || input.trim() === ''}
          onClick={() => void send()}
          className="inline-flex h-[42px] w-[42px] shrink-0 cursor-pointer items-center justify-center rounded-xl bg-primary text-white disabled:cursor-not-allowed disabled:opacity-40"
        >
          <Send size={18} aria-hidden />
        </button>
      </div>
      {pendingContext && (
        <ConfirmDialog
          title={t('contextAlert.title')}
          message={t(`contextAlert.${pendingContext}`)}
          type="informatif"
          confirmText={tc('confirm')}
          cancelText={tc('cancel')}
          onConfirm={() => {
            setContext(pendingContext);
            setPendingContext(null);
          }}
          onCancel={() => setPendingContext(null)}
        />
      )}
    </div>
  );
}
