import { LoaderCircle, RefreshCw, Save, Sparkles, Square, X } from 'lucide-react';
import { useEffect, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';

import { useAlerts } from '../../alerts/AlertContext';
import { useWebService } from '../../api/useWebService';
import { Button } from '../../components/Button';
import { FieldRow } from '../../components/FieldRow';
import { NumberInput } from '../../components/NumberInput';
import { SelectBox } from '../../components/SelectBox';
import { TextAreaCounter } from '../../components/TextAreaCounter';
import { TextInput } from '../../components/TextInput';
import { useTranslations } from '../../i18n/useTranslations';
import { useSession } from '../../session/SessionContext';
import { messageOf } from '../../shared/messageOf';
import { contentOf } from '../stream/generationStream';
import { useGenerationStream } from '../stream/useGenerationStream';
import { useUsageCost } from '../stream/useUsageCost';
import { GenerationOptions } from '../writing/GenerationOptions';
import { StoryView, useStoryView } from './StoryResult';
import { dialogueTypes, languages, narrativePersons, offeredAt, presetOf, themePresets, verbTenses, writingLevels } from './writingOptions';

type Step = 1 | 2 | 3 | 4;
const textOr = (value: unknown, fallback: string) => (value === undefined || value === null || value === '' ? fallback : String(value));

// The short story generator of the add-work dialog: three steps of choices,
// then the story streamed into an editor of its own, regenerated or saved.
export function ShortStoryGenerator({ onClose }: { onClose: () => void }) {
  const t = useTranslations('shortStoryGenerator');
  const web = useWebService();
  const { session } = useSession();
  const { errorMessage, infoMessage } = useAlerts();
  const applyCost = useUsageCost();
  const { run, stop } = useGenerationStream();
  const user = session.user;
  const [level, setLevel] = useState(() => textOr(user?.writingLevel, '0'));
  const [preset, setPreset] = useState('0');
  const [language, setLanguage] = useState(() => textOr(user?.writingLang, '0'));
  const [wordsCount, setWordsCount] = useState(500);
  const [verbTense, setVerbTense] = useState('0');
  const [person, setPerson] = useState('0');
  const [dialogueType, setDialogueType] = useState('0');
  const [directives, setDirectives] = useState('');
  const [tone, setTone] = useState('');
  const [atmosphere, setAtmosphere] = useState('');
  const [characters, setCharacters] = useState('');
  const [useExplicit, setUseExplicit] = useState(false);
  const [useSmart, setUseSmart] = useState(false);
  const [step, setStep] = useState<Step>(1);
  const [generating, setGenerating] = useState(false);
  const [finished, setFinished] = useState(false);
  const [text, setText] = useState('');
  const [title, setTitle] = useState('');
  const [words, setWords] = useState(0);
  const view = useStoryView(text, setWords);

  useEffect(() => {
    const before = document.body.style.overflow;
    document.body.style.overflow = 'hidden';
    return () => {
      document.body.style.overflow = before;
    };
  }, []);

  const choosePreset = (value: string) => {
    setPreset(value);
    const filled = presetOf(value);
    if (!filled) return;
    setTone(filled.tone);
    setAtmosphere(filled.atmosphere);
    setVerbTense(filled.verbTense);
    setPerson(filled.person);
    setDialogueType(filled.dialogueType);
  };

  const generate = async () => {
    setGenerating(true);
    setText('');
    let sofar = '';
    const body = { authorLevel: level, tone, atmosphere, verbTense, person, characters, language, dialogueType, directives, wordsCount, useExplicit, useSmart };
    try {
      const outcome = await run({
        path: 'sorvane/generate/short',
        body,
        onEvent: (event) => {
          const piece = contentOf(event);
          if (piece !== null && piece !== 'starting') {
            sofar += piece;
            setText(sofar);
          } else if (piece === null && typeof event.title === 'string' && event.title !== '' && 'useYourKey' in event && 'totalPrice' in event) {
            setTitle(event.title);
            applyCost(event);
          }
        },
        onUnreadableLine: () => errorMessage(t('result.parsingError')),
        onRefused: (message) => errorMessage(message ?? t('result.unknownError')),
        onNoBody: () => {
          setStep(4);
          errorMessage(t('result.noResponse'));
        },
        onReading: () => setStep(4),
      });
      if (outcome !== 'refused') setFinished(true);
    } catch (failure) {
      if (failure !== 'Request cancelled') errorMessage(messageOf(failure) ?? t('result.unknownError'));
    } finally {
      setGenerating(false);
    }
  };

  const save = async () => {
    const body = {
      title,
      resume: '',
      content: view ? view.getJSON() : '',
      wordCount: words,
      tone,
      atmosphere,
      verbTense,
      language,
      dialogueType,
      person,
      authorLevel: level !== '' ? level : textOr(user?.writingLevel, ''),
    };
    try {
      const answer = await web.post('sorvane/generate/add', body);
      if (!answer) return errorMessage(t('result.saveError'));
      onClose();
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('result.unknownError'));
    }
  };

  const showResultTab = generating || finished;
  const tabs: { step: Step; label: string }[] = [
    { step: 1, label: t('tabs.basics') },
    { step: 2, label: t('tabs.structure') },
    { step: 3, label: t('tabs.atmosphere') },
    ...(showResultTab ? [{ step: 4 as Step, label: t('tabs.result') }] : []),
  ];
  const select = (label: string, data: { value: string; label: string }[], value: string, set: (value: string) => void) => (
    <FieldRow fieldName={label} input={<SelectBox data={data} defaultValue={value} onChangeCallBack={(event) => set(event.target.value)} label={label} />} />
  );

  let body: ReactNode;
  if (step === 1) {
    body = (
      <div className="grid grid-cols-2 gap-4">
        {select(t('fields.complexity'), writingLevels, level, setLevel)}
        {select(t('fields.preset'), offeredAt(themePresets, level), preset, choosePreset)}
        {select(t('fields.language'), languages, language, setLanguage)}
        <FieldRow fieldName={t('fields.wordCount')} input={<NumberInput value={wordsCount} setValue={setWordsCount} placeholder="500" label={t('fields.wordCount')} />} />
      </div>
    );
  } else if (step === 2) {
    body = (
      <div className="flex flex-col gap-4">
        <div className="grid grid-cols-2 gap-4">
          {select(t('fields.tense'), verbTenses, verbTense, setVerbTense)}
          {select(t('fields.narrative'), offeredAt(narrativePersons, level), person, setPerson)}
        </div>
        {select(t('fields.dialogue'), offeredAt(dialogueTypes, level), dialogueType, setDialogueType)}
        <FieldRow
          fieldName={t('fields.directives')}
          input={<TextAreaCounter value={directives} setValue={(event) => setDirectives(event.target.value)} placeholder={t('placeholders.directives')} label={t('fields.directives')} />}
        />
      </div>
    );
  } else if (step === 3) {
    const field = (label: string, value: string, set: (value: string) => void, placeholder: string) => (
      <FieldRow fieldName={label} input={<TextInput value={value} setValue={(event) => set(event.target.value)} placeholder={placeholder} label={label} />} />
    );
    body = (
      <div className="flex flex-col gap-4">
        {field(t('fields.tone'), tone, setTone, t('placeholders.tone'))}
        {field(t('fields.atmosphere'), atmosphere, setAtmosphere, t('placeholders.atmosphere'))}
        {field(t('fields.character'), characters, setCharacters, t('placeholders.character'))}
        <GenerationOptions useExplicit={useExplicit} setUseExplicit={setUseExplicit} useSmart={useSmart} setUseSmart={setUseSmart} />
      </div>
    );
  } else {
    body = (
      <div className="flex flex-col gap-4">
        <div className="flex items-center justify-between gap-3">
          <h3 className="font-display text-xl">{title || t('result.title')}</h3>
          <div className="flex gap-2">
            {generating ? (
              <Button variant="secondary" size="sm" icon={Square} onClick={() => {
                stop();
                infoMessage(t('result.abortSuccess'));
              }}>
                {t('actions.stop')}
              </Button>
            ) : (
              text !== '' && (
                <>
                  <Button variant="secondary" size="sm" icon={RefreshCw} onClick={() => void generate()}>
                    {t('actions.regenerate')}
                  </Button>
                  <Button size="sm" icon={Save} onClick={() => void save()}>
                    {t('actions.save')}
                  </Button>
                </>
              )
            )}
          </div>
        </div>
        {generating && text === '' ? (
          <p role="status" className="flex flex-col items-center gap-3 py-16 text-text-secondary">
            <LoaderCircle size={36} className="animate-spin text-primary" aria-hidden />
            {t('result.generating')}
          </p>
        ) : (
          <StoryView editor={view} />
        )}
        {text !== '' && <p className="text-sm text-muted" data-testid="story-words">{`${words} ${t('result.words')}`}</p>}
      </div>
    );
  }

  const closeLabel = step === 4 && finished ? t('navigation.close') : t('navigation.cancel');
  return createPortal(
    <div className="fixed inset-0 z-[800] flex items-center justify-center bg-black/60 px-4 font-lora backdrop-blur-sm">
      <div role="dialog" aria-modal="true" aria-label={t('title')} className="flex max-h-[90vh] w-[min(94vw,48rem)] flex-col rounded-2xl border border-secondary bg-tertiary text-text-primary shadow-2xl">
        <header className="flex items-center gap-3 px-6 pt-4 pb-3">
          <Sparkles size={20} className="text-primary" aria-hidden />
          <h2 className="min-w-0 flex-1 font-display text-xl">{t('title')}</h2>
          <button type="button" aria-label={t('navigation.close')} disabled={generating} onClick={onClose} className="cursor-pointer rounded-lg p-1.5 text-muted hover:bg-secondary disabled:cursor-not-allowed disabled:opacity-40">
            <X size={18} aria-hidden />
          </button>
        </header>
        <div className="h-1 bg-secondary">
          <div className="h-1 bg-primary transition-[width]" style={{ width: `${step * 25}%` }} data-testid="story-progress" />
        </div>
        <nav className="flex gap-1 border-b border-secondary px-6 pt-3" role="tablist">
          {tabs.map((tab) => (
            <button
              key={tab.step}
              type="button"
              role="tab"
              aria-selected={step === tab.step}
              disabled={generating}
              onClick={() => setStep(tab.step)}
              className={`-mb-px flex cursor-pointer items-center gap-1.5 border-b-2 px-3 py-2 text-sm disabled:cursor-not-allowed ${step === tab.step ? 'border-primary text-primary' : 'border-transparent text-text-secondary'}`}
            >
              {tab.label}
              {tab.step === 4 && generating && text === '' && <LoaderCircle size={14} className="animate-spin" aria-hidden />}
            </button>
          ))}
        </nav>
        <div className="min-h-0 flex-1 overflow-y-auto px-6 py-5">{body}</div>
        <footer className="flex justify-between gap-3 border-t border-secondary px-6 py-4">
          <Button variant="secondary" disabled={step === 1 || generating} onClick={() => setStep((current) => Math.max(1, current - 1) as Step)}>
            {t('navigation.previous')}
          </Button>
          <div className="flex gap-3">
            <Button variant="secondary" disabled={generating} onClick={onClose}>
              {closeLabel}
            </Button>
            {(step === 1 || step === 2) && <Button onClick={() => setStep((current) => (current + 1) as Step)}>{t('navigation.next')}</Button>}
            {step === 3 && (
              <Button icon={Sparkles} disabled={generating} onClick={() => void generate()}>
                {generating ? t('actions.generating') : t('actions.generate')}
              </Button>
            )}
          </div>
        </footer>
      </div>
    </div>,
    document.body,
  );
}
