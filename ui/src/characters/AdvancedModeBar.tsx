import { useTranslations } from '../i18n/useTranslations';

// The switch between the basic and the advanced sheet of a character.
export function AdvancedModeBar({ advanced, onToggle }: { advanced: boolean; onToggle: () => void }) {
  const t = useTranslations('characterDetail');
  return (
    <div className="flex items-center justify-between rounded-xl border border-secondary bg-tertiary/40 px-4 py-2">
      <span className="text-sm font-medium text-text-primary">{t('advancedMode')}</span>
      <button type="button" onClick={onToggle} className="rounded-lg px-3 py-1 text-sm text-primary hover:bg-primary/10">
        {advanced ? t('hideAdvanced') : t('showAdvanced')}
      </button>
    </div>
  );
}
