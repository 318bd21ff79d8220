import { Lock, LogOut, Wifi } from 'lucide-react';
import { useState } from 'react';

import { Button } from '../components/Button';
import { offlinePinVerify } from '../commands';
import { useTranslations } from '../i18n/useTranslations';
import { logoutAndOpenLogin } from '../shell/loginWindow';
import { DialogCard } from './DialogCard';
import { pinRefusalText } from './pinRefusalText';
import { DialogError, PinField } from './PinField';
import { unlockAttempts } from './pinRules';

interface Props {
  onSuccess: (userId: string) => void;
  onCancel?: () => void;
  // Drawn inside a page rather than over the window.
  inPage?: boolean;
}

// Asks for the offline PIN. After three refusals the dialog stays locked;
// only signing out or cancelling remain (the back end throttles further,
// across restarts too).
export function PinVerifyDialog({ onSuccess, onCancel, inPage = false }: Props) {
  const t = useTranslations();
  const [pin, setPin] = useState('');
  const [show, setShow] = useState(false);
  const [error, setError] = useState('');
  const [verifying, setVerifying] = useState(false);
  const [failures, setFailures] = useState(0);
  const locked = failures >= unlockAttempts;

  const unlock = async () => {
    if (verifying || locked) return;
    if (pin.length < 4) {
      setError(t('offline.pin.verify.enterPin'));
      return;
    }
    setVerifying(true);
    setError('');
    try {
      const answer = await offlinePinVerify(pin);
      if (answer.success && answer.userId) {
        onSuccess(answer.userId);
        return;
      }
      const refused = failures + 1;
      setFailures(refused);
      setPin('');
      setError(refused >= unlockAttempts ? t('offline.pin.verify.tooManyAttempts') : pinRefusalText(answer.error, t));
    } catch {
      setError(t('offline.pin.verify.error'));
    } finally {
      setVerifying(false);
    }
  };

  const badge = (
    <span className="inline-flex items-center gap-1 rounded-full bg-warning/15 px-2 py-0.5 text-xs font-semibold text-warning">
      <Wifi size={12} aria-hidden />
      {t('offline.mode.title')}
    </span>
  );

  return (
    <DialogCard label="pin-verify" overlay={!inPage} icon={Lock} title={t('offline.pin.verify.title')} subtitle={t('offline.pin.verify.subtitle')} badge={badge}>
      <div className="mt-6 flex flex-col gap-4">
        <PinField
          id="pin-verify-pin"
          value={pin}
          onValue={setPin}
          shown={show}
          onToggleShown={() => setShow(!show)}
          toggleLabel={t('offline.pin.verify.placeholder')}
          placeholder={t('offline.pin.verify.placeholder')}
          disabled={verifying || locked}
          autoFocus
          onEnter={() => void unlock()}
        />
        <DialogError text={error} />
        {failures > 0 && failures < unlockAttempts && (
          <p className="text-center text-sm text-warning">{t('offline.pin.verify.attemptsRemaining', { count: unlockAttempts - failures })}</p>
        )}
        {/* The unlock on a row of its own, the ways out side by side under it:
            three buttons in one row wrap unevenly in the card's width. */}
        <div className="mt-2 flex flex-col gap-3">
          <Button fullWidth icon={Lock} onClick={() => void unlock()} isLoading={verifying} loadingText={t('offline.pin.verify.verifyingButton')} disabled={pin === '' || locked}>
            {t('offline.pin.verify.unlockButton')}
          </Button>
          <div className={`grid gap-3 ${onCancel ? 'grid-cols-2' : 'grid-cols-1'}`}>
            {onCancel && (
              <Button fullWidth variant="secondary" onClick={onCancel} disabled={verifying}>
                {t('offline.pin.verify.cancelButton')}
              </Button>
            )}
            <Button fullWidth variant="danger" icon={LogOut} onClick={() => void logoutAndOpenLogin()} disabled={verifying}>
              {t('userMenu.logout')}
            </Button>
          </div>
        </div>
      </div>
    </DialogCard>
  );
}
