import { useEffect, useRef } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { PREFERENCES_ENTRY, defaultPreferences, readStoredPreferences, type EditorPreferences } from './editorPreferences';

const WRITE_DELAY_MS = 100;

const zoomChoices = [
  [1, 'Très petit', '14px'],
  [2, 'Petit', '16px'],
  [3, 'Normal', '18px'],
  [4, 'Grand', '20px'],
  [5, 'Très grand', '22px'],
] as const;
const lineHeightChoices = [
  [1.2, 'lineHeightCompact'],
  [1.5, 'lineHeightNormal'],
  [1.75, 'lineHeightSpaced'],
  [2, 'lineHeightDouble'],
] as const;
const fontChoices = [
  ['lora', 'fontLora'],
  ['serif', 'fontSerif'],
  ['sans-serif', 'fontSansSerif'],
  ['monospace', 'fontMonospace'],
] as const;
const themes = ['clair', 'sombre', 'sépia'] as const;

interface Props {
  preferences: EditorPreferences;
  onChange: (preferences: EditorPreferences) => void;
}

const fieldLabel = 'mb-1.5 block text-xs font-semibold tracking-wide text-muted uppercase';
const selectLook = 'w-full cursor-pointer rounded-xl border border-secondary bg-dark-background px-3 py-2 text-sm text-text-primary outline-none focus:border-primary';

// The display preferences of the chapter page, kept in the web view's
// storage: read when the panel opens, written 100 ms after each change.
export function EditorPreferencesPanel({ preferences, onChange }: Props) {
  const t = useTranslations('userEditorSettings');
  const { errorMessage } = useAlerts();
  const read = useRef(false);

  useEffect(() => {
    if (read.current) return;
    read.current = true;
    const stored = readStoredPreferences(localStorage.getItem(PREFERENCES_ENTRY));
    if (stored) onChange(stored);
  }, [onChange]);

  useEffect(() => {
    const timer = setTimeout(() => {
      try {
        localStorage.setItem(PREFERENCES_ENTRY, JSON.stringify(preferences));
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('unknownError'));
      }
    }, WRITE_DELAY_MS);
    return () => clearTimeout(timer);
  }, [preferences, errorMessage, t]);

  const set = <K extends keyof EditorPreferences>(key: K, value: EditorPreferences[K]) => onChange({ ...preferences, [key]: value });

  return (
    <section className="flex flex-col gap-5 p-5" aria-label={t('displayPreferences')} data-testid="preferences-panel">
      <h3 className="font-display text-lg text-text-primary">{t('displayPreferences')}</h3>
      <label>
        <span className={fieldLabel}>{t('textSize')}</span>
        <select className={selectLook} value={preferences.zoomLevel} onChange={(event) => set('zoomLevel', Number(event.target.value))}>
          {zoomChoices.map(([value, key, size]) => (
            <option key={value} value={value}>{`${t(`zoom.${key}`)} (${size})`}</option>
          ))}
        </select>
      </label>
      <label>
        <span className={fieldLabel}>{t('lineHeight')}</span>
        <select className={selectLook} value={preferences.lineHeight} onChange={(event) => set('lineHeight', Number(event.target.value))}>
          {lineHeightChoices.map(([value, key]) => (
            <option key={value} value={value}>{t(key)}</option>
          ))}
        </select>
      </label>
      <label>
        <span className={fieldLabel}>{t('fontFamily')}</span>
        <select
          className={selectLook}
          value={preferences.fontFamily}
          onChange={(event) => {
            if (fontChoices.some(([value]) => value === event.target.value)) set('fontFamily', event.target.value);
          }}
        >
          {fontChoices.map(([value, key]) => (
            <option key={value} value={value}>{t(key)}</option>
          ))}
        </select>
      </label>
      <label>
        <span className={fieldLabel}>{t('maxWidth')}</span>
        <input
          type="range"
          min={600}
          max={1200}
          step={50}
          value={preferences.maxWidth}
          onChange={(event) => set('maxWidth', Number(event.target.value))}
          className="w-full accent-primary"
        />
        <span className="mt-1 flex justify-between text-xs text-muted">
          <span>{t('maxWidthNarrow')}</span>
          <span className="text-text-primary">{`${preferences.maxWidth}px`}</span>
          <span>{t('maxWidthWide')}</span>
        </span>
      </label>
      <div>
        <span className={fieldLabel}>{t('theme')}</span>
        <div className="grid grid-cols-3 gap-2">
          {themes.map((theme) => (
            <button
              key={theme}
              type="button"
              aria-pressed={preferences.theme === theme}
              onClick={() => set('theme', theme)}
              className={`cursor-pointer rounded-xl border px-3 py-2 text-sm transition-colors ${
                preferences.theme === theme ? 'border-primary bg-primary/15 text-primary' : 'border-secondary text-text-secondary hover:bg-secondary'
              }`}
            >
              {t(`themeOption.${theme}`)}
            </button>
          ))}
        </div>
      </div>
      <label className="flex cursor-pointer items-center gap-3 text-sm text-text-primary">
        <input type="checkbox" checked={preferences.focusMode === true} onChange={(event) => set('focusMode', event.target.checked)} className="h-4 w-4 accent-primary" />
        {t('focusMode')}
      </label>
      <button
        type="button"
        onClick={() => onChange({ ...defaultPreferences })}
        className="cursor-pointer rounded-xl border border-secondary px-4 py-2 text-sm text-text-secondary transition-colors hover:bg-secondary hover:text-text-primary"
      >
        {t('reset')}
      </button>
    </section>
  );
}
