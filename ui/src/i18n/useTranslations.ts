import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';

import { catalogue } from './catalogue';

export type Translate = (key: string, values?: Record<string, unknown>) => string;

// The look-up for a namespace: t('key') answers the text of "namespace.key"
// in the current language, else in French, else the key path itself. The
// component renders again when the language changes.
export function useTranslations(namespace?: string): Translate {
  const { t, i18n } = useTranslation(undefined, { i18n: catalogue });
  return useCallback<Translate>(
    (key, values) => t(namespace ? `${namespace}.${key}` : key, values ?? {}) as string,
    // the language is part of the result: a change gives a new function
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [t, namespace, i18n.language],
  );
}

// The same look-up outside a component.
export function translate(key: string, values?: Record<string, unknown>): string {
  return catalogue.t(key, values ?? {}) as string;
}
