import { Search } from 'lucide-react';
import { useState } from 'react';

import { useAlerts } from '../../alerts/AlertContext';
import { useWebService } from '../../api/useWebService';
import { SelectBox } from '../../components/SelectBox';
import { useTranslations } from '../../i18n/useTranslations';
import { ToolBody, ToolScreen } from '../ToolLayout';
import { dataOf, useLookup } from '../useLookup';

type SearchType = 'synonymes' | 'antonymes';

interface Found {
  words?: { word: string; context: string }[];
}

// The assistant's synonym and antonym finder; the type travels in French.
export function SorvaneSynonyms() {
  const t = useTranslations('synonyms');
  const searchLabel = useTranslations('dictionary')('searchAction');
  const web = useWebService();
  const { errorMessage } = useAlerts();
  const [word, setWord] = useState('');
  const [type, setType] = useState<SearchType>('synonymes');
  const { loading, result, look } = useLookup<Found>({ ai: true, failureText: t('errorUnknown'), noResponseText: t('errorNoResponse') });
  const search = () => {
    if (word.trim() === '') return errorMessage(t('enterWordError'));
    void look(() => web.post('sorvane/synonyms', { word, type }), dataOf<Found>);
  };
  const antonyms = type === 'antonymes';
  const words = result?.words ?? [];
  return (
    <ToolScreen testId="sorvane-synonyms">
      <div className="flex items-center gap-2">
        <div className="w-36 shrink-0">
          <SelectBox
            data={[
              { value: 'synonymes', label: t('optionSynonyms') },
              { value: 'antonymes', label: t('optionAntonyms') },
            ]}
            defaultValue={type}
            onChangeCallBack={(event) => setType(event.target.value as SearchType)}
            size="md"
          />
        </div>
        <div className="relative min-w-0 flex-1">
          <input
            value={word}
            onChange={(event) => setWord(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter') search();
            }}
            placeholder={t('inputPlaceholder')}
            aria-label={t('inputPlaceholder')}
            className="input-base rounded-xl py-2.5 pr-10 pl-4 text-sm"
          />
          <button type="button" aria-label={searchLabel} onClick={search} className="absolute top-1/2 right-2 -translate-y-1/2 cursor-pointer p-1 text-muted hover:text-primary">
            <Search size={16} aria-hidden />
          </button>
        </div>
      </div>
      <ToolBody
        loading={loading}
        loadingText={t('loading')}
        emptyIcon={Search}
        emptyTitle={antonyms ? t('emptyAntonymsTitle') : t('emptySynonymsTitle')}
        emptyDescription={antonyms ? t('emptyAntonymsDescription') : t('emptySynonymsDescription')}
        result={
          words.length > 0 && (
            <div className="flex flex-col gap-3">
              <h3 className="font-display text-lg">{antonyms ? t('resultAntonyms', { word }) : t('resultSynonyms', { word })}</h3>
              <ul className="grid grid-cols-1 gap-2 sm:grid-cols-2">
                {words.map((each) => (
                  <li key={each.word} className="rounded-xl border border-secondary bg-dark-background p-3">
                    <span className="block font-bold">{each.word}</span>
                    <span className="block text-xs text-muted">{each.context}</span>
                  </li>
                ))}
              </ul>
            </div>
          )
        }
      />
    </ToolScreen>
  );
}
