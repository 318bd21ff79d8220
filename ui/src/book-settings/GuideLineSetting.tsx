import { useEffect, useState, type MutableRefObject } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { FieldRow } from '../components/FieldRow';
import { TextAreaCounter } from '../components/TextAreaCounter';
import type { GuideLineProps } from '../commands/records/books';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import type { BookSettingsCalls } from './useBookSettingsCalls';

export const guidelineKeys = ['tone', 'atmosphere', 'writingStyle', 'themes', 'symbolism', 'motifs', 'narrativeVoice', 'pacing', 'intendedAudience', 'keyMessages'] as const;
const emptyGuideline = Object.fromEntries(guidelineKeys.map((key) => [key, ''])) as unknown as GuideLineProps;

// The writing guideline of the open book: ten free texts.
export function GuideLineSetting({ calls, saveRef }: { calls: BookSettingsCalls; saveRef: MutableRefObject<(() => Promise<void>) | null> }) {
  const t = useTranslations('guideLineSetting');
  const { errorMessage, successMessage } = useAlerts();
  const [texts, setTexts] = useState<GuideLineProps>(emptyGuideline);

  useEffect(() => {
    calls
      .loadGuideline()
      .then((answer) => {
        if (answer) setTexts(Object.fromEntries(guidelineKeys.map((key) => [key, typeof answer[key] === 'string' ? answer[key] : ''])) as unknown as GuideLineProps);
      })
      .catch((failure: unknown) => errorMessage(messageOf(failure) ?? t('errorUnknown')));
    // loaded once per book
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [calls]);

  saveRef.current = async () => {
    try {
      if (await calls.saveGuideline(texts)) successMessage(t('saveSuccess'));
      else errorMessage(t('saveError'));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errorUnknown'));
    }
  };

  return (
    <div className="flex flex-col gap-5">
      {guidelineKeys.map((key) => (
        <FieldRow
          key={key}
          fieldName={t(key)}
          input={<TextAreaCounter value={texts[key]} setValue={(event) => setTexts({ ...texts, [key]: event.target.value })} placeholder={t(`${key}Placeholder`)} label={t(key)} />}
        />
      ))}
    </div>
  );
}
