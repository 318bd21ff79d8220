import { Brain, TriangleAlert, type LucideIcon } from 'lucide-react';
import { useState } from 'react';

import { ConfirmDialog } from '../../components/ConfirmDialog';
import { ToggleSwitch } from '../../components/ToggleSwitch';
import { useTranslations } from '../../i18n/useTranslations';

interface Props {
  useExplicit: boolean;
  setUseExplicit: (on: boolean) => void;
  useSmart: boolean;
  setUseSmart: (on: boolean) => void;
}

type Option = 'explicit' | 'smart';

// The two generation options; switching one on asks first, off is at once.
export function GenerationOptions({ useExplicit, setUseExplicit, useSmart, setUseSmart }: Props) {
  const t = useTranslations('generationOptions');
  const [asking, setAsking] = useState<Option | null>(null);
  const options: { option: Option; icon: LucideIcon; on: boolean; set: (on: boolean) => void }[] = [
    { option: 'explicit', icon: TriangleAlert, on: useExplicit, set: setUseExplicit },
    { option: 'smart', icon: Brain, on: useSmart, set: setUseSmart },
  ];
  return (
    <div className="grid grid-cols-2 gap-3">
      {options.map(({ option, icon: Icon, on, set }) => (
        <div key={option} className="flex items-center justify-between gap-2 rounded-xl border border-secondary bg-dark-background px-3 py-2">
          <span className="flex items-center gap-2 text-sm text-text-secondary">
            <Icon size={16} className="text-primary" aria-hidden />
            {t(`${option}.label`)}
          </span>
          <ToggleSwitch size="sm" label={t(`${option}.label`)} checked={on} onChange={(next) => (next ? setAsking(option) : set(false))} />
        </div>
      ))}
      {asking && (
        <ConfirmDialog
          title={t(`${asking}.alertTitle`)}
          message={t(`${asking}.alertMessage`)}
          type={asking === 'explicit' ? 'alert' : 'informatif'}
          confirmText={t('activate')}
          cancelText={t('cancel')}
          onConfirm={() => {
            (asking === 'explicit' ? setUseExplicit : setUseSmart)(true);
            setAsking(null);
          }}
          onCancel={() => setAsking(null)}
        />
      )}
    </div>
  );
}
