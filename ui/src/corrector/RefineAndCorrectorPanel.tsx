import type { Editor, JSONContent } from '@tiptap/core';
import { SpellCheck } from 'lucide-react';
import { useEffect, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { contentOf, isCostClosing } from '../ai/stream/generationStream';
import { useGenerationStream } from '../ai/stream/useGenerationStream';
import { useUsageCost } from '../ai/stream/useUsageCost';
import { noSelection } from '../ai/writing/TagSelector';
import { appendBlocks, insertGeneratedText } from '../ai/writing/insertGenerated';
import { bookTagsOf, noTags, type BookTags } from '../ai/writing/tagSuggestions';
import { TextPreviewDialog } from '../ai/writing/TextPreviewDialog';
import { useBook, useChapter } from '../book/BookContext';
import { useChapterChannel } from '../chapters/useChapterChannel';
import { getBookTags } from '../commands/chapters';
import { Button } from '../components/Button';
import { EmptyState } from '../components/EmptyState';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import type { CorrectorEntry } from './correctorErrors';
import { RefineView, type RefineFields } from './RefineView';
import { topLevelTextBlocks } from './textBlocks';

const codeColour: Record<string, string> = { O: '#e5484d', G: '#3b82f6', P: '#f5a623', S: '#8b5cf6' };

function selectError(editor: Editor, entry: CorrectorEntry) {
  const block = topLevelTextBlocks(editor.state.doc)[entry.error.paragraphIndex - 1];
  if (!block) return;
  const from = block.contentStart + entry.error.startIndex;
  const to = block.contentStart + entry.error.endIndex;
  if (to > editor.state.doc.content.size || from > to) return;
  editor.chain().setTextSelection({ from, to }).focus().scrollIntoView().run();
}

const startFields: RefineFields = { toneAndAtmosphere: '', advancedPrompt: '', tags: noSelection, useExplicit: false, useSmart: false };

// The side panel of version 3: the corrector's errors (a click selects one
// in the text), the previous version inserted on request, and the refine view.
export function RefineAndCorrectorPanel({ editor, errors }: { editor: Editor | null; errors: CorrectorEntry[] }) {
  const t = useTranslations('correctorPanel');
  const td = useTranslations('draftCompanion');
  const web = useWebService();
  const { session } = useSession();
  const { book } = useBook();
  const { chapter } = useChapter();
  const channel = useChapterChannel();
  const { isCurrentlyOffline } = useOfflineMode();
  const { errorMessage, infoMessage } = useAlerts();
  const applyCost = useUsageCost();
  const { run, stop } = useGenerationStream();
  const [previous, setPrevious] = useState<JSONContent[]>([]);
  const [refineOpen, setRefineOpen] = useState(false);
  const [fields, setFields] = useState<RefineFields>(startFields);
  const [tagOptions, setTagOptions] = useState<BookTags>(noTags);
  const [refining, setRefining] = useState(false);
  const [finished, setFinished] = useState(false);
  const [text, setText] = useState('');

  const offline = isCurrentlyOffline();
  const refineOffered = book !== null && book.sorvaneEnabled !== false && !offline && !book.localBook;
  const chapterId = chapter?.chapterId ?? '';
  const version = chapter?.chapterContent?.version ?? 0;

  useEffect(() => {
    if (!channel.canCall() || chapterId === '') return;
    void (async () => {
      try {
        const answer = await channel.companion(chapterId, version);
        const content = answer?.content;
        setPrevious(typeof content === 'string' && content !== '' ? ((JSON.parse(content) as JSONContent).content ?? []) : []);
      } catch (failure) {
        setPrevious([]);
        errorMessage(messageOf(failure) ?? td('unknownError'));
      }
    })();
    // read again for another chapter or version, and when the refine view opens or closes
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [chapterId, version, refineOpen]);

  useEffect(() => {
    if (!refineOpen || !book) return;
    void (async () => {
      try {
        const answer = offline || book.localBook ? await getBookTags(book.bookId) : await web.get('book/tags', { bookId: book.bookId });
        setTagOptions(bookTagsOf(answer));
      } catch (failure) {
        errorMessage(messageOf(failure) ?? td('unknownError'));
      }
    })();
    // read each time the view opens or another chapter is open
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [refineOpen, chapterId]);

  const insertPrevious = () => {
    if (!editor || previous.length === 0) return;
    appendBlocks(editor, editor.state.doc.textContent.trim() === '' ? previous : [{ type: 'paragraph' }, ...previous]);
  };

  const refine = async () => {
    if (!chapter || session.accessToken === '') return;
    setRefining(true);
    setFinished(false);
    setText('');
    const body = { chapterId, bookId: book?.bookId ?? '', toneAndAtmosphere: fields.toneAndAtmosphere, advancedPrompt: fields.advancedPrompt, tags: fields.tags, useExplicit: fields.useExplicit, useSmart: fields.useSmart };
    try {
      const outcome = await run({
        path: 'sorvane/refine',
        body,
        onEvent: (event) => {
          const piece = contentOf(event);
          if (piece !== null) setText((sofar) => sofar + piece);
          else if (isCostClosing(event)) applyCost(event);
        },
        onUnreadableLine: () => errorMessage(td('sseParsingError')),
        onRefused: (message, status) => errorMessage(message ?? td('errorRefineDraft', { message: `HTTP ${status}` })),
        onNoBody: () => errorMessage(td('errorRefineDraft', { message: td('unknownError') })),
      });
      if (outcome !== 'refused' && outcome !== 'noBody') setFinished(true);
    } catch (failure) {
      errorMessage(messageOf(failure) ?? td('unknownErrorRefineDraft'));
    } finally {
      setRefining(false);
    }
  };

  const list = (
    <div className="flex flex-col" data-testid="corrector-panel">
      <header className="flex flex-wrap items-center gap-2 border-b border-secondary px-5 py-3">
        <h3 className="flex min-w-0 flex-1 items-center gap-2 font-display text-lg">
          <SpellCheck size={18} className="text-primary" aria-hidden />
          {t('title')}
        </h3>
        <Button variant="secondary" size="sm" onClick={insertPrevious}>
          {td('insertText')}
        </Button>
        {refineOffered && (
          <Button size="sm" disabled={refining} onClick={() => setRefineOpen(true)}>
            {refining ? td('refining') : td('refine')}
          </Button>
        )}
      </header>
      {errors.length === 0 ? (
        <EmptyState icon={SpellCheck} title={t('noErrorsTitle')} description={t('noErrorsDescription')} />
      ) : (
        <ul className="flex flex-col gap-1 p-3">
          {errors.map((entry, index) => (
            <li key={`${entry.error.paragraphIndex}-${entry.error.startIndex}-${entry.error.code}-${index}`}>
              <button
                type="button"
                onClick={() => editor && selectError(editor, entry)}
                className="flex w-full cursor-pointer items-start gap-3 rounded-xl px-3 py-2 text-left hover:bg-secondary"
                data-code={entry.error.code}
              >
                <span className="mt-0.5 text-xs font-bold" style={{ color: codeColour[entry.error.code] ?? 'var(--theme-muted)' }}>
                  {entry.error.code}
                </span>
                <span className="flex min-w-0 flex-col">
                  <span className="font-bold">{entry.excerpt}</span>
                  <span className="text-sm text-text-secondary">{entry.error.word !== undefined ? t('unknownWord') : entry.error.message}</span>
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );

  return (
    <>
      {refineOpen && refineOffered ? (
        <RefineView fields={fields} setFields={setFields} tagOptions={tagOptions} refining={refining} onRefine={() => void refine()} onBack={() => setRefineOpen(false)} />
      ) : (
        list
      )}
      {(refining || finished) && (
        <TextPreviewDialog
          value={text}
          isGenerating={refining}
          onStop={() => {
            stop();
            infoMessage(td('abortSuccess'));
          }}
          onRefresh={() => void refine()}
          onInsert={() => {
            if (insertGeneratedText(editor, text)) setFinished(false);
          }}
          onClose={() => setFinished(false)}
        />
      )}
    </>
  );
}
