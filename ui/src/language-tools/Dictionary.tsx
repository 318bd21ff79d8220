import { SpellCheck } from 'lucide-react';
import { useState } from 'react';

import { useWebService } from '../api/useWebService';
import { useTranslations } from '../i18n/useTranslations';
import { groupedDefinitions, type Definition } from './referenceShapes';
import { ResultCard, ToolBody, ToolScreen, ToolSearch } from './ToolLayout';
import { useLookup } from './useLookup';

interface Entry {
  word: string;
  gender?: string;
  pronunciation?: string;
  definitions?: Definition[];
}

// Panel 6: definitions grouped by part of speech.
export function Dictionary() {
  const t = useTranslations('dictionaryTool');
  const web = useWebService();
  const [word, setWord] = useState('');
  const { loading, result, look } = useLookup<Entry>({ ai: false, failureText: t('errorUnknown') });
  const search = () => {
    if (word.trim() !== '') void look(() => web.get('dictionary/word', { word }), (answer) => (answer as Entry) ?? null);
  };
  return (
    <ToolScreen testId="dictionary-tool">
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
              <h3 className="font-display text-xl">
                {result.word}
                {result.gender && <span className="ml-2 text-base text-muted">({result.gender})</span>}
              </h3>
              {result.pronunciation && <p className="italic text-text-secondary">{result.pronunciation}</p>}
              {groupedDefinitions(result.definitions ?? []).map((group, index) => (
                <ResultCard key={index} title={group.pos ? group.pos.toUpperCase() : undefined}>
                  <ol className="list-decimal pl-5 text-sm">
                    {group.definitions.map((each) => (
                      <li key={each.definitionId}>{each.definition}</li>
                    ))}
                  </ol>
                </ResultCard>
              ))}
            </div>
          )
        }
      />
    </ToolScreen>
  );
}
