import { Languages } from 'lucide-react';
import { useState } from 'react';

import { useWebService } from '../../api/useWebService';
import { useTranslations } from '../../i18n/useTranslations';
import { capitalisedWords, tenseShape } from '../referenceShapes';
import { ResultCard, ToolBody, ToolScreen, ToolSearch } from '../ToolLayout';
import { dataOf, useLookup } from '../useLookup';

type Conjugations = Record<string, Record<string, unknown>>;

// The assistant's conjugator: every mood and tense, in the answer's order.
export function SorvaneConjugator() {
  const t = useTranslations('conjugator');
  const web = useWebService();
  const [verb, setVerb] = useState('');
  const { loading, result, look } = useLookup<Conjugations>({ ai: true, failureText: t('error.unknown'), noResponseText: t('error.noResponse') });
  const search = () => {
    if (verb.trim() !== '') void look(() => web.post('sorvane/verb-conjugation', { verb }), (answer) => dataOf<{ conjugations?: Conjugations }>(answer)?.conjugations ?? null);
  };
  const mood = (name: string, tenses: Record<string, unknown>) => {
    if (name === 'infinitif' || name === 'participe') {
      return (
        <section key={name} className="flex flex-col gap-2" data-mood={name}>
          <h4 className="font-display text-base">{capitalisedWords(name)}</h4>
          {Object.entries(tenses ?? {}).map(([key, value]) => (
            <div key={key}>
              <h5 className="text-xs text-muted">{key}</h5>
              <p className="min-h-8 rounded-lg border border-secondary bg-dark-background px-3 py-1.5 text-sm">{typeof value === 'string' ? value : ''}</p>
            </div>
          ))}
        </section>
      );
    }
    return (
      <section key={name} className="flex flex-col gap-2" data-mood={name}>
        <h4 className="font-display text-lg">{capitalisedWords(name)}</h4>
        {Object.entries(tenses ?? {}).map(([tense, value]) => {
          const shape = tenseShape(value);
          if (shape.kind === 'text') return <p key={tense} className="rounded-lg border border-secondary bg-dark-background px-3 py-1.5 text-sm">{shape.text}</p>;
          if (shape.kind === 'nothing') return null;
          return (
            <ResultCard key={tense} title={tense}>
              <div className="grid grid-cols-2 gap-x-4 gap-y-1 text-sm">
                {shape.forms.map(({ person, form }) => (
                  <span key={person}>
                    <span className="text-muted">{t(`persons.${person}`)}</span> <span>{form}</span>
                  </span>
                ))}
              </div>
            </ResultCard>
          );
        })}
      </section>
    );
  };
  return (
    <ToolScreen testId="sorvane-conjugator">
      <ToolSearch fieldName={t('input.label')} icon={Languages} value={verb} setValue={setVerb} placeholder={t('input.placeholder')} actionLabel={t('input.action')} onSearch={search} />
      <ToolBody
        loading={loading}
        loadingText={t('loading')}
        emptyIcon={Languages}
        emptyTitle={t('welcome.title')}
        emptyDescription={t('welcome.description')}
        result={
          result && (
            <div className="flex flex-col gap-4">
              <h3 className="font-display text-xl">{verb}</h3>
              {Object.entries(result).map(([name, tenses]) => mood(name, tenses))}
            </div>
          )
        }
      />
    </ToolScreen>
  );
}
