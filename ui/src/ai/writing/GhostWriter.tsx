import { BookOpen, Download, Keyboard, Palette, PenLine, WandSparkles, type LucideIcon } from 'lucide-react';
import { useEffect, useState } from 'react';

import { useAlerts } from '../../alerts/AlertContext';
import { useWebService } from '../../api/useWebService';
import { useBook, useChapter, useEditor } from '../../book/BookContext';
import { Badge } from '../../components/Badge';
import { Button } from '../../components/Button';
import { FieldRow } from '../../components/FieldRow';
import { NumberInput } from '../../components/NumberInput';
import { TextAreaCounter } from '../../components/TextAreaCounter';
import { TextInput } from '../../components/TextInput';
import { useTranslations } from '../../i18n/useTranslations';
import { messageOf } from '../../shared/messageOf';
import { contentOf, isCostClosing } from '../stream/generationStream';
import { useGenerationStream } from '../stream/useGenerationStream';
import { useUsageCost } from '../stream/useUsageCost';
import { documentToText } from '../text/conversions';
import { GenerationOptions } from './GenerationOptions';
import { insertGeneratedText } from './insertGenerated';
import { noSelection, TagSelector, type TagSelection } from './TagSelector';
import { bookTagsOf, noTags, type BookTags } from './tagSuggestions';
import { TextPreviewDialog } from './TextPreviewDialog';

// The writing types; their labels are French in both languages.
const writingTypes: { label: string; icon: LucideIcon }[] = [
  { label: 'Suite', icon: PenLine },
  { label: 'Début', icon: Keyboard },
  { label: 'Fin', icon: Palette },
  { label: 'Introduction', icon: BookOpen },
  { label: 'Final', icon: WandSparkles },
];

// The ghost writer's side panel: a new passage written from the author's
// directives, previewed while it streams and inserted on request.
export function GhostWriter() {
  const t = useTranslations('ghostWriter');
  const web = useWebService();
  const { book } = useBook();
  const { chapter } = useChapter();
  const { editor } = useEditor();
  const { errorMessage, infoMessage } = useAlerts();
  const applyCost = useUsageCost();
  const { run, stop } = useGenerationStream();
  const [minWords, setMinWords] = useState(500);
  const [maxWords, setMaxWords] = useState(1000);
  const [toneAtmosphere, setToneAtmosphere] = useState('');
  const [directive, setDirective] = useState('');
  const [positionType, setPositionType] = useState(0);
  const [tagOptions, setTagOptions] = useState<BookTags>(noTags);
  const [tags, setTags] = useState<TagSelection>(noSelection);
  const [useExplicit, setUseExplicit] = useState(false);
  const [useSmart, setUseSmart] = useState(false);
  const [generating, setGenerating] = useState(false);
  const [finished, setFinished] = useState(false);
  const [text, setText] = useState('');

  useEffect(() => {
    if (!book) return;
    void (async () => {
      try {
        setTagOptions(bookTagsOf(await web.get('book/tags', { bookId: book.bookId })));
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('tags.unknownError'));
      }
    })();
    // the tags are read once, when the panel is first shown
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const importPrompt = async () => {
    try {
      const answer = await web.get('chapter/content', { chapterid: chapter?.chapterId ?? '', version: 1 });
      if (!answer || typeof answer !== 'object') {
        errorMessage(t('noContentFound'));
        return;
      }
      setDirective(documentToText(answer));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errorUnknownImport'));
    }
  };

  const generate = async () => {
    setGenerating(true);
    setFinished(false);
    setText('');
    let content = '';
    try {
      content = editor && !editor.isEmpty ? editor.getText() : '';
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errorUnknownRetrieveContent'));
    }
    const body = { bookId: book?.bookId ?? '', minWords, maxWords, toneAtmosphere, directive, positionType, content, tags, useExplicit, useSmart };
    try {
      const outcome = await run({
        path: 'sorvane/ghostwriter/generate',
        body,
        onEvent: (event) => {
          const piece = contentOf(event);
          if (piece !== null) setText((sofar) => sofar + piece);
          else if (isCostClosing(event)) applyCost(event);
        },
        onUnreadableLine: () => errorMessage(t('errorProcessingData')),
        onRefused: (message) => errorMessage(message ?? t('errorGenerate')),
        onNoBody: () => errorMessage(t('errorGenerate')),
      });
      if (outcome !== 'refused' && outcome !== 'noBody') setFinished(true);
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errorUnknown'));
    } finally {
      setGenerating(false);
    }
  };

  const onStop = () => {
    stop();
    infoMessage(t('abortSuccess'));
  };

  return (
    <section className="flex flex-col gap-5 p-5" data-testid="ghost-writer" aria-label={t('title')}>
      <header className="flex items-start justify-between gap-3">
        <div>
          <h3 className="font-display text-lg">{t('title')}</h3>
          <p className="text-sm text-text-secondary">{t('description')}</p>
        </div>
        <Badge variant="primary" size="sm">
          AI
        </Badge>
      </header>
      <div className="grid grid-cols-2 gap-3">
        <FieldRow fieldName={t('minimum')} input={<NumberInput value={minWords} setValue={setMinWords} placeholder={t('words')} label={t('minimum')} />} />
        <FieldRow fieldName={t('maximum')} input={<NumberInput value={maxWords} setValue={setMaxWords} placeholder={t('words')} label={t('maximum')} />} />
      </div>
      <FieldRow
        fieldName={t('type')}
        input={
          <div className="flex flex-wrap gap-2">
            {writingTypes.map(({ label, icon: Icon }, value) => (
              <button
                key={label}
                type="button"
                aria-pressed={positionType === value}
                onClick={() => setPositionType(value)}
                className={`inline-flex cursor-pointer items-center gap-1.5 rounded-lg border px-3 py-1.5 text-xs transition-colors ${
                  positionType === value ? 'border-primary text-primary' : 'border-secondary text-text-secondary hover:text-text-primary'
                }`}
              >
                <Icon size={14} aria-hidden />
                {label}
              </button>
            ))}
          </div>
        }
      />
      <FieldRow
        fieldName={t('toneAtmosphere')}
        input={<TextInput value={toneAtmosphere} setValue={(event) => setToneAtmosphere(event.target.value)} placeholder={t('tonePlaceholder')} label={t('toneAtmosphere')} />}
      />
      <FieldRow
        fieldName={t('directive')}
        action={() => void importPrompt()}
        actionLabel={t('importPrompt')}
        actionIcon={Download}
        input={
          <TextAreaCounter value={directive} setValue={(event) => setDirective(event.target.value)} placeholder={t('directivePlaceholder')} label={t('directive')} />
        }
      />
      <TagSelector options={tagOptions} selection={tags} setSelection={setTags} />
      <GenerationOptions useExplicit={useExplicit} setUseExplicit={setUseExplicit} useSmart={useSmart} setUseSmart={setUseSmart} />
      <Button fullWidth icon={WandSparkles} disabled={generating} isLoading={generating} loadingText={t('generating')} onClick={() => void generate()}>
        {generating ? t('generating') : t('generate')}
      </Button>
      {(generating || finished) && (
        <TextPreviewDialog
          value={text}
          isGenerating={generating}
          onStop={onStop}
          onRefresh={() => void generate()}
          onInsert={() => {
            if (insertGeneratedText(editor, text)) setFinished(false);
          }}
          onClose={() => setFinished(false)}
        />
      )}
    </section>
  );
}
