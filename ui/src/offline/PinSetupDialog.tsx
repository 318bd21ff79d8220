import { Info, Lock, ShieldCheck, X } from 'lucide-react';
import { useState } from 'react';

import { Button } from '../components/Button';
import { offlineModeSet, offlinePinSet } from '../commands';
import { useTranslations } from '../i18n/useTranslations';
import { useSession } from '../session/SessionContext';
import { DialogCard } from './DialogCard';
import { DialogError, PinField } from './PinField';
import { pinSetupProblem } from './pinRules';

interface Props {
  showOnFirstLogin?: boolean;
  onClose?: () => void;
  onSuccess?: () => void;
}

// Lets a signed-in user choose the PIN that opens the local data offline;
// a chosen PIN turns the offline mode on with a 30-day synchronisation.
export function PinSetupDialog({ showOnFirstLogin = false, onClose, onSuccess }: Props) {
  const t = useTranslations('offline.pin');
  const { session } = useSession();
  const [pin, setPin] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [show, setShow] = useState(false);
  const [error, setError] = useState('');
  const [saving, setSaving] = useState(false);

  if (!session.isConnected || !session.user) return null;

  const configure = async () => {
    const problem = pinSetupProblem(pin, confirmation);
    if (problem) {
      setError(t(`errors.${problem}`));
      return;
    }
    setSaving(true);
    setError('');
    try {
      const answer = await offlinePinSet(pin);
      if (answer.success) {
        await offlineModeSet(true, 30);
        onSuccess?.();
      } else {
        setError(answer.error || t('errors.setupFailed'));
      }
    } catch {
      setError(t('errors.setupFailed'));
    } finally {
      setSaving(false);
    }
  };

  const close = onClose && (
    <button type="button" onClick={onClose} disabled={saving} aria-label={t('setup.laterButton')} className="cursor-pointer rounded-lg p-1.5 text-muted hover:bg-secondary hover:text-text-primary disabled:opacity-50">
      <X size={18} aria-hidden />
    </button>
  );

  return (
    <DialogCard label="pin-setup" icon={ShieldCheck} title={t(showOnFirstLogin ? 'setup.titleFirstLogin' : 'setup.title')} subtitle={t('setup.subtitle')} headerAction={close}>
      <div className="mt-6 flex flex-col gap-4">
        <p className="flex gap-2.5 rounded-xl border border-info/30 bg-info/10 px-4 py-3 text-sm text-text-secondary">
          <Info size={18} aria-hidden className="mt-0.5 shrink-0 text-info" />
          {t('setup.description')}
        </p>
        <PinField id="pin-setup-pin" label={t('setup.pinLabel')} value={pin} onValue={setPin} shown={show} onToggleShown={() => setShow(!show)} toggleLabel={t('setup.pinLabel')} placeholder="••••" disabled={saving} autoFocus />
        <PinField id="pin-setup-confirm" label={t('setup.confirmPinLabel')} value={confirmation} onValue={setConfirmation} shown={show} placeholder="••••" disabled={saving} onEnter={() => void configure()} />
        <DialogError text={error} />
        <p className="text-xs text-text-dimmed">{t('setup.footer')}</p>
        <div className="mt-2 flex justify-end gap-3">
          {onClose && (
            <Button variant="ghost" onClick={onClose} disabled={saving}>
              {t('setup.laterButton')}
            </Button>
          )}
          <Button icon={Lock} onClick={() => void configure()} isLoading={saving} loadingText={t('setup.configuringButton')} disabled={pin === '' || confirmation === ''}>
            {t('setup.configureButton')}
          </Button>
        </div>
      </div>
    </DialogCard>
  );
}
