import { Globe } from 'lucide-react';

import { isSupportedLanguage, type Lang } from '../i18n/catalogue';
import { useLang } from '../i18n/LangContext';
import { getCookie, setCookie } from '../shared/cookies';

// FR / EN in the top bar. The language changes only once its cookie reads
// back, so a page that cannot keep cookies stays as it is.
export function LanguageSegments() {
  const { lang, setLang } = useLang();
  const choose = (value: Lang) => {
    if (!isSupportedLanguage(value)) return;
    setCookie('lang', value, 365);
    if (isSupportedLanguage(getCookie('lang'))) setLang(value);
  };
  return (
    <div role="group" aria-label="Language" className="inline-flex items-center gap-1 rounded-xl border border-secondary bg-dark-background p-1 text-xs font-semibold">
      <Globe size={14} aria-hidden className="mx-1 text-muted" />
      {(['fr', 'en'] as const).map((value) => (
        <button
          key={value}
          type="button"
          aria-pressed={lang === value}
          onClick={() => choose(value)}
          className={`cursor-pointer rounded-lg px-2 py-1 transition-colors ${lang === value ? 'bg-primary-dark text-white' : 'text-muted hover:text-text-primary'}`}
        >
          {value.toUpperCase()}
        </button>
      ))}
    </div>
  );
}
