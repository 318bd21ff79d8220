import { ArrowLeftRight } from 'lucide-react';
import { useState } from 'react';

import { useWebService } from '../api/useWebService';
import { useTranslations } from '../i18n/useTranslations';
import { ResultCard, ToolBody, ToolScreen, ToolSearch } from './ToolLayout';
import { useLookup } from './useLookup';

interface Entry {
  word: string;
  synonyms?: string[];
  antonyms?: string[];
}

// Panel 7: plain lists of synonyms and antonyms.
export function Synonyms() {
  const t = useTranslations('synonymsTool');
  const web = useWebService();
  const [word, setWord] = useState('');
  const { loading, result, look } = useLookup<Entry>({ ai: false, failureText: t('errorUnknown') });
  const search = () => {
    if (word.trim() !== '') void look(() => web.get('dictionary/synonyms', { word }), (answer) => (answer as Entry) ?? null);
  };
  const list = (words: string[] | undefined, none: string) => <p className="text-sm">{words && words.length > 0 ? words.join(', ') : none}</p>;
  return (
    <ToolScreen testId="synonyms-tool">
      <ToolSearch fieldName={t('fieldName')} icon={ArrowLeftRight} value={word} setValue={setWord} placeholder={t('searchPlaceholder')} actionLabel={t('searchAction')} onSearch={search} />
      <ToolBody
        loading={loading}
        loadingText={t('loading')}
        emptyIcon={ArrowLeftRight}
        emptyTitle={t('fieldName')}
        emptyDescription={t('description')}
        result={
          result && (
            <div className="flex flex-col gap-3">
              <h3 className="font-display text-xl">{result.word}</h3>
              <ResultCard title={t('synonymsHeading')}>{list(result.synonyms, t('noSynonyms'))}</ResultCard>
              <ResultCard title={t('antonymsHeading')}>{list(result.antonyms, t('noAntonyms'))}</ResultCard>
            </div>
          )
        }
      />
    </ToolScreen>
  );
}
