import { LoaderCircle, Lightbulb } from 'lucide-react';
import { useState } from 'react';

import { useAlerts } from '../../alerts/AlertContext';
import { useWebService } from '../../api/useWebService';
import { useBook, useChapter, useEditor } from '../../book/BookContext';
import { EmptyState } from '../../components/EmptyState';
import { FieldRow } from '../../components/FieldRow';
import { TextInput } from '../../components/TextInput';
import { useTranslations } from '../../i18n/useTranslations';
import { messageOf } from '../../shared/messageOf';
import { useUsageCost } from '../stream/useUsageCost';
import { htmlToText } from '../text/conversions';

interface Idea {
  idea: string;
  reason: string;
  relatedTo: string;
}

function ideasOf(answer: unknown): Idea[] {
  const ideas = (answer as { data?: { ideas?: unknown } } | null)?.data?.ideas;
  return Array.isArray(ideas) ? (ideas as Idea[]) : [];
}

// The inspiration tab of the assistant: ideas for the open chapter.
export function InspireMe() {
  const t = useTranslations('inspireMe');
  const web = useWebService();
  const { book } = useBook();
  const { chapter } = useChapter();
  const { editor } = useEditor();
  const { errorMessage } = useAlerts();
  const applyCost = useUsageCost();
  const [prompt, setPrompt] = useState('');
  const [loading, setLoading] = useState(false);
  const [ideas, setIdeas] = useState<Idea[]>([]);

  const inspire = async () => {
    if (prompt.trim() === '') {
      errorMessage(t('emptyPromptError'));
      return;
    }
    setLoading(true);
    setIdeas([]);
    try {
      let currentContent = '';
      try {
        currentContent = editor ? htmlToText(editor.getHTML()) : '';
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('error.contentRetrievalUnknown'));
        return;
      }
      if (!book) return errorMessage(t('error.noBook'));
      if (!chapter || chapter.chapterOrder === undefined || chapter.chapterOrder === null) return errorMessage(t('error.noChapter'));
      const answer = await web.post('sorvane/inspire', { prompt, bookId: book.bookId, chapterOrder: chapter.chapterOrder, currentContent });
      if (answer && typeof answer === 'object') applyCost(answer);
      setIdeas(ideasOf(answer));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('error.unknown'));
    } finally {
      setLoading(false);
    }
  };

  return (
    <div className="flex flex-col gap-5 p-4" data-testid="inspire-me">
      <FieldRow
        fieldName={t('fieldName')}
        icon={Lightbulb}
        action={() => void inspire()}
        actionLabel={t('actionLabel')}
        actionIcon={Lightbulb}
        input={<TextInput value={prompt} setValue={(event) => setPrompt(event.target.value)} placeholder={t('inputPlaceholder')} />}
      />
      {loading ? (
        <p role="status" className="flex items-center justify-center gap-2 py-8 text-sm text-text-secondary">
          <LoaderCircle size={18} className="animate-spin text-primary" aria-hidden />
          {t('loading')}
        </p>
      ) : ideas.length > 0 ? (
        <div className="flex flex-col gap-3">
          <h3 className="font-display text-lg">{t('resultHeading')}</h3>
          {ideas.map((idea, index) => (
            <article key={`${index}-${idea.idea}`} className="rounded-xl border border-secondary bg-dark-background p-4">
              <h4 className="font-semibold text-text-primary">{idea.idea}</h4>
              <p className="mt-2 text-xs font-semibold uppercase text-muted">{t('justificationHeading')}</p>
              <p className="text-sm text-text-secondary">{idea.reason}</p>
              <p className="mt-2 text-xs font-semibold uppercase text-muted">{t('linkHeading')}</p>
              <span className="mt-1 inline-block rounded-full bg-primary/15 px-2 py-0.5 text-xs text-primary">{idea.relatedTo}</span>
            </article>
          ))}
        </div>
      ) : (
        <EmptyState icon={Lightbulb} title={t('emptyHeading')} description={t('emptyDescription')} />
      )}
    </div>
  );
}
