import { Languages } from 'lucide-react';
import { useState } from 'react';

import { useWebService } from '../api/useWebService';
import { useTranslations } from '../i18n/useTranslations';
import { temporinPersons, temporinTenses } from './referenceShapes';
import { ResultCard, ToolBody, ToolScreen, ToolSearch } from './ToolLayout';
import { useLookup } from './useLookup';

type Entry = { infinitif?: string } & Partial<Record<(typeof temporinTenses)[number], Partial<Record<(typeof temporinPersons)[number], string>>>>;

// Panel 8: the infinitive and seven tenses, six forms each.
export function Temporin() {
  const t = useTranslations('temporinTool');
  const web = useWebService();
  const [verb, setVerb] = useState('');
  const [searched, setSearched] = useState('');
  const { loading, result, look } = useLookup<Entry>({ ai: false, failureText: t('errorUnknown') });
  const search = () => {
    if (verb.trim() === '') return;
    setSearched(verb);
    void look(() => web.get('conjugation', { verb }), (answer) => (answer as Entry) ?? null);
  };
  return (
    <ToolScreen testId="temporin-tool">
      <ToolSearch fieldName={t('fieldName')} icon={Languages} value={verb} setValue={setVerb} placeholder={t('searchPlaceholder')} actionLabel={t('searchAction')} onSearch={search} />
      <ToolBody
        loading={loading}
        loadingText={t('loading')}
        emptyIcon={Languages}
        emptyTitle={t('fieldName')}
        emptyDescription={t('description')}
        result={
          result && (
            <div className="flex flex-col gap-3">
              <h3 className="font-display text-xl">{searched}</h3>
              <ResultCard title={t('tenses.infinitif')}>
                <p className="text-sm">{result.infinitif}</p>
              </ResultCard>
              {temporinTenses.map((tense) => (
                <ResultCard key={tense} title={t(`tenses.${tense}`)}>
                  <div className="grid grid-cols-2 gap-x-4 gap-y-1 text-sm">
                    {temporinPersons.map((person) => (
                      <span key={person}>{result[tense]?.[person] ?? ''}</span>
                    ))}
                  </div>
                </ResultCard>
              ))}
            </div>
          )
        }
      />
    </ToolScreen>
  );
}
