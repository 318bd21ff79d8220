import type { Editor } from '@tiptap/core';
import { useEffect, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { apiPost, type Lang } from '../api';
import { translate } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { appliedCheck, changedPositions, shownEntries, type CheckAnswer, type CorrectorEntry, type CorrectorError } from './correctorErrors';
import { topLevelTextBlocks } from './textBlocks';

// Checks the paragraphs that changed since the last applied check, at once
// and after every change of the document, while `enabled`; only the answer
// of the latest check is applied. Starts over whenever an argument changes.
export function useCorrector(editor: Editor | null, enabled: boolean, accessToken: string, lang: Lang, chapterId: string): CorrectorEntry[] {
  const { errorMessage } = useAlerts();
  const [entries, setEntries] = useState<CorrectorEntry[]>([]);

  useEffect(() => {
    setEntries([]);
    if (!editor || !enabled) {
      editor?.commands.setCorrectionErrors([]);
      return;
    }
    let lastTexts: string[] | null = null;
    let errors = new Map<number, CorrectorError[]>();
    let requests = 0;
    let alive = true;

    const check = async () => {
      const texts = topLevelTextBlocks(editor.state.doc).map((block) => block.text);
      const changed = changedPositions(lastTexts, texts);
      if (changed.length === 0) {
        lastTexts = texts;
        return;
      }
      const joined = changed.map((position) => texts[position]).join('\n');
      const request = ++requests;
      let answer: CheckAnswer;
      try {
        answer = joined.trim() === '' ? {} : ((await apiPost('corrector/check', { text: joined }, accessToken, lang)) as CheckAnswer) ?? {};
      } catch (failure) {
        if (alive && request === requests) errorMessage(messageOf(failure) ?? translate('corrector.unknownError'));
        return;
      }
      if (!alive || request !== requests) return;
      errors = appliedCheck(errors, changed, texts.length, answer);
      lastTexts = texts;
      const shown = shownEntries(errors, texts);
      editor.commands.setCorrectionErrors(shown.map((entry) => entry.error));
      setEntries(shown);
    };

    const onUpdate = () => void check();
    void check();
    editor.on('update', onUpdate);
    return () => {
      alive = false;
      editor.off('update', onUpdate);
    };
  }, [editor, enabled, accessToken, lang, chapterId, errorMessage]);

  return entries;
}
