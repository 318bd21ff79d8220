import { SpellCheck } from 'lucide-react';
import { useState } from 'react';

import { useWebService } from '../../api/useWebService';
import { useTranslations } from '../../i18n/useTranslations';
import { ResultCard, ToolBody, ToolScreen, ToolSearch } from '../ToolLayout';
import { dataOf, useLookup } from '../useLookup';

interface Meaning {
  definition?: string;
  example?: string;
  literaryUsage?: string;
}

// The assistant's smart dictionary: definition, example, literary usage.
export function SorvaneDictionary() {
  const t = useTranslations('dictionary');
  const web = useWebService();
  const [word, setWord] = useState('');
  const { loading, result, look } = useLookup<Meaning>({ ai: true, failureText: t('errorUnknown'), noResponseText: t('errorNoResponse') });
  const search = () => {
    if (word.trim() !== '') void look(() => web.post('sorvane/dictionary', { word }), dataOf<Meaning>);
  };
  return (
    <ToolScreen testId="sorvane-dictionary">
      <ToolSearch fieldName={t('fieldName')} icon={SpellCheck} value={word} setValue={setWord} placeholder={t('searchPlaceholder')} actionLabel={t('searchAction')} onSearch={search} />
      <ToolBody
        loading={loading}
        loadingText={t('loading')}
        emptyIcon={SpellCheck}
        emptyTitle={t('fieldName')}
        emptyDescription={t('description')}
        result={
          result && (
            <div className="flex flex-col gap-3">
              <h3 className="font-display text-xl">{word}</h3>
              <ResultCard title={t('definitionHeading')}>
                <p className="text-sm">{result.definition}</p>
              </ResultCard>
              <ResultCard title={t('exampleHeading')}>
                <p className="text-sm italic">{result.example}</p>
              </ResultCard>
              <ResultCard title={t('literaryUsageHeading')}>
                <p className="text-sm">{result.literaryUsage}</p>
              </ResultCard>
            </div>
          )
        }
      />
    </ToolScreen>
  );
}
