import { LoaderCircle } from 'lucide-react';
import { useEffect, useState, type MutableRefObject } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { useBook } from '../book/BookContext';
import { FieldRow } from '../components/FieldRow';
import { SelectBox } from '../components/SelectBox';
import { TextAreaCounter } from '../components/TextAreaCounter';
import { TextInput } from '../components/TextInput';
import { useTranslations } from '../i18n/useTranslations';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import { dialogueTypes, languages, narrativePersons, offeredAt, verbTenses } from './story/writingOptions';

interface Guideline {
  plotSummary: string;
  toneAtmosphere: string;
  themes: string;
  verbTense: string;
  narrativeType: string;
  dialogueType: string;
  language: string;
}

const emptyGuideline: Guideline = { plotSummary: '', toneAtmosphere: '', themes: '', verbTense: '', narrativeType: '', dialogueType: '', language: '' };
const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

// The guideline as the service answers it, under the names it is written with.
function guidelineOf(answer: unknown): Guideline {
  const read = (answer ?? {}) as Record<string, unknown>;
  return {
    plotSummary: text(read.globalResume),
    toneAtmosphere: text(read.atmosphere),
    themes: text(read.themes),
    verbTense: text(read.verbeTense),
    narrativeType: text(read.narrativeType),
    dialogueType: text(read.dialogueType),
    language: text(read.langue),
  };
}

type Tab = 'ghostWriter' | 'guideLine';

// The AI page of the book settings: the ghost writer's priority directive
// and the book's AI guideline, each tab saved by the page's save button.
export function SorvaneSetting({ enabled, saveRef }: { enabled?: boolean; saveRef?: MutableRefObject<(() => Promise<void>) | null> }) {
  const t = useTranslations('sorvaneSetting');
  const tg = useTranslations('guideLineSetting');
  const tb = useTranslations('bookSetting');
  const web = useWebService();
  const { book } = useBook();
  const { session } = useSession();
  const { errorMessage, successMessage } = useAlerts();
  const [loading, setLoading] = useState(true);
  const [tab, setTab] = useState<Tab>('ghostWriter');
  const [advancedPrompt, setAdvancedPrompt] = useState('');
  const [guideline, setGuideline] = useState<Guideline>(emptyGuideline);
  const level = text(session.user?.writingLevel) || '1';
  const bookId = book?.bookId ?? '';

  useEffect(() => {
    if (!book) return;
    void (async () => {
      try {
        const answer = (await web.get('book/sorvane-settings', { bookId })) as { advancedPrompt?: unknown } | null;
        setAdvancedPrompt(text(answer?.advancedPrompt));
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('unknownError'));
      } finally {
        setLoading(false);
      }
    })();
    // read once for the open book
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [bookId]);

  // The guideline is read again each time its tab is chosen.
  useEffect(() => {
    if (loading || tab !== 'guideLine' || !book) return;
    void (async () => {
      try {
        setGuideline(guidelineOf(await web.get('book/ai/guideline', { id: bookId })));
      } catch (failure) {
        errorMessage(messageOf(failure) ?? tg('errorUnknown'));
      }
    })();
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tab, loading]);

  if (saveRef) {
    saveRef.current = async () => {
      try {
        if (tab === 'ghostWriter') {
          const answer = await web.put('book/sorvane-settings', { bookId, advancedPrompt });
          if (answer) successMessage(t('saveSuccess'));
          else errorMessage(t('saveError'));
        } else {
          const { plotSummary, verbTense, narrativeType, dialogueType, toneAtmosphere, language, themes } = guideline;
          const answer = await web.post('sorvane/book/guide-line', { bookId, plotSummary, verbTense, narrativeType, dialogueType, toneAtmosphere, language, themes });
          if (answer) successMessage(tg('saveSuccess'));
          else errorMessage(tg('saveError'));
        }
      } catch (failure) {
        errorMessage(messageOf(failure) ?? (tab === 'ghostWriter' ? t('unknownError') : tg('errorUnknown')));
      }
    };
  }

  if (loading) return <LoaderCircle size={28} className="mx-auto mt-10 animate-spin text-primary" aria-label="…" />;
  if (!enabled) return null;

  const set = (key: keyof Guideline) => (value: string) => setGuideline((current) => ({ ...current, [key]: value }));
  const choice = (label: string, placeholder: string, rows: { value: string; label: string }[], key: keyof Guideline) => (
    <FieldRow
      fieldName={label}
      input={<SelectBox data={rows} placeholder={placeholder} defaultValue={guideline[key]} onChangeCallBack={(event) => set(key)(event.target.value)} label={label} />}
    />
  );
  return (
    <div className="flex flex-col gap-5" data-testid="sorvane-setting">
      <div role="tablist" className="flex gap-1 border-b border-secondary">
        {(['ghostWriter', 'guideLine'] as const).map((each) => (
          <button
            key={each}
            type="button"
            role="tab"
            aria-selected={tab === each}
            onClick={() => setTab(each)}
            className={`-mb-px cursor-pointer border-b-2 px-3 py-2 text-sm ${tab === each ? 'border-primary text-primary' : 'border-transparent text-text-secondary'}`}
          >
            {each === 'ghostWriter' ? 'GhostWriter' : tb('guideLine')}
          </button>
        ))}
      </div>
      {tab === 'ghostWriter' ? (
        <div className="flex flex-col gap-2">
          <FieldRow
            fieldName={t('advancedPrompt')}
            input={<TextAreaCounter value={advancedPrompt} setValue={(event) => setAdvancedPrompt(event.target.value)} placeholder={t('advancedPromptPlaceholder')} label={t('advancedPrompt')} />}
          />
          <p className="text-sm text-muted">{t('advancedPromptDescription')}</p>
        </div>
      ) : (
        <div className="flex flex-col gap-4">
          <FieldRow
            fieldName={tg('plotSummary')}
            input={<TextAreaCounter value={guideline.plotSummary} setValue={(event) => set('plotSummary')(event.target.value)} placeholder={tg('plotSummaryPlaceholder')} label={tg('plotSummary')} />}
          />
          <FieldRow fieldName={tg('toneAtmosphere')} input={<TextInput value={guideline.toneAtmosphere} setValue={(event) => set('toneAtmosphere')(event.target.value)} placeholder={tg('toneAtmospherePlaceholder')} label={tg('toneAtmosphere')} />} />
          <FieldRow fieldName={tg('themes')} input={<TextInput value={guideline.themes} setValue={(event) => set('themes')(event.target.value)} placeholder={tg('themesPlaceholderSorvane')} label={tg('themes')} />} />
          {choice(tg('verbTense'), tg('verbTensePlaceholder'), verbTenses, 'verbTense')}
          {choice(tg('narrativeType'), tg('narrativeTypePlaceholder'), offeredAt(narrativePersons, level), 'narrativeType')}
          {choice(tg('dialogueType'), tg('dialogueTypePlaceholder'), offeredAt(dialogueTypes, level), 'dialogueType')}
          {choice(tg('language'), tg('languagePlaceholder'), languages, 'language')}
        </div>
      )}
    </div>
  );
}
