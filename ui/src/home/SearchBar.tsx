import { Search, X } from 'lucide-react';

import { useTranslations } from '../i18n/useTranslations';

// The library's search field, at the top of the screen.
export function SearchBar({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  const t = useTranslations('searchBook');
  const tc = useTranslations('common');
  return (
    <div data-guide="search-bar" className="relative w-full max-w-xl">
      <Search size={18} className="pointer-events-none absolute top-1/2 left-4 -translate-y-1/2 text-muted" aria-hidden />
      <input
        type="search"
        value={value}
        onChange={(event) => onChange(event.target.value)}
        placeholder={t('placeholder')}
        aria-label={t('placeholder')}
        className="input-base rounded-full py-2.5 pr-10 pl-11 text-sm"
      />
      {value !== '' && (
        <button type="button" aria-label={tc('cancel')} onClick={() => onChange('')} className="absolute top-1/2 right-3 -translate-y-1/2 cursor-pointer rounded-full p-1 text-muted hover:text-text-primary">
          <X size={14} aria-hidden />
        </button>
      )}
    </div>
  );
}
