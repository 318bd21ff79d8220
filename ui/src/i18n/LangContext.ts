import { createContext, useContext } from 'react';

import type { Lang } from './catalogue';

export interface LangState {
  lang: Lang;
  setLang: (lang: Lang) => void;
}

export const LangContext = createContext<LangState>({ lang: 'fr', setLang: () => {} });
export const useLang = () => useContext(LangContext);
