import { useLang } from '../i18n/LangContext';
import { setCookie } from '../shared/cookies';

// FR / EN: the interface's language, kept in the `lang` cookie for a year.
export function LanguageSwitch() {
  const { lang, setLang } = useLang();
  return (
    <div role="group" aria-label="Language" className="inline-flex rounded-lg border border-secondary bg-darkest-background p-0.5 text-xs font-semibold">
      {(['fr', 'en'] as const).map((option) => (
        <button
          key={option}
          type="button"
          aria-pressed={lang === option}
          onClick={() => {
            setLang(option);
            setCookie('lang', option, 365);
          }}
          className={`cursor-pointer rounded-md px-2.5 py-1 transition-colors ${lang === option ? 'bg-primary-dark text-white' : 'text-muted hover:text-text-primary'}`}
        >
          {option.toUpperCase()}
        </button>
      ))}
    </div>
  );
}
