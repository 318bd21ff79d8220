import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';

import { catalogue } from './catalogue';
import type { KeyUnder, TranslationBranch, TranslationKey } from './translationKeys';

export type { KeyUnder, TranslationBranch, TranslationKey } from './translationKeys';

export type Translate<K extends string = TranslationKey> = (key: K, values?: Record<string, unknown>) => string;

// The look-up for a branch of the catalogue: t('key') answers the text of
// "branch.key" in the current language, else in French, else the key path
// itself. Keys are typed from the French catalogue. The component renders
// again when the language changes.
export function useTranslations(): Translate;
export function useTranslations<B extends TranslationBranch>(branch: B): Translate<KeyUnder<B>>;
export function useTranslations(branch?: TranslationBranch): Translate<string> {
  const { t, i18n } = useTranslation(undefined, { i18n: catalogue });
  return useCallback<Translate<string>>(
    (key, values) => t(branch ? `${branch}.${key}` : key, values ?? {}) as string,
    // the language is part of the result: a change gives a new function
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [t, branch, i18n.language],
  );
}

// The same look-up outside a component.
export function translate(key: TranslationKey, values?: Record<string, unknown>): string {
  return catalogue.t(key, values ?? {}) as string;
}
