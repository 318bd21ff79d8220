import { ArrowLeft, Wifi } from 'lucide-react';
import { useEffect } from 'react';
import { useNavigate } from 'react-router';

import { Button } from '../components/Button';
import { dbInitialize, getUserEncryptionKey, offlineModeGet } from '../commands';
import { useTranslations } from '../i18n/useTranslations';
import { PinVerifyDialog } from '../offline/PinVerifyDialog';
import { logoutAndOpenLogin, onAuthSuccess } from '../shell/loginWindow';
import { SignInFrame } from './SignInFrame';

// The offline sign-in of the `login` window: the PIN opens the last user's
// local data; without a PIN there is nothing to open, so the sign-in form.
export function OfflineLoginPage() {
  const t = useTranslations('offline.mode');
  const navigate = useNavigate();

  useEffect(() => {
    offlineModeGet()
      .then((status) => {
        if (!status.hasPin) void navigate('/login/login', { replace: true });
      })
      .catch((failure: unknown) => console.error('[OfflineLogin] Error initializing database:', failure));
  }, [navigate]);

  const unlocked = async (userId: string) => {
    try {
      const key = await getUserEncryptionKey(userId);
      if (!key) return;
      await dbInitialize(userId, key);
      await onAuthSuccess();
    } catch (failure) {
      console.error('[OfflineLogin] Error initializing database:', failure);
    }
  };
  const cancel = () => void logoutAndOpenLogin();

  return (
    <SignInFrame>
      <span className="mx-auto inline-flex items-center gap-2 rounded-full bg-warning/15 px-4 py-1.5 text-sm font-semibold text-warning">
        <Wifi size={16} aria-hidden />
        {t('title')}
      </span>
      <PinVerifyDialog inPage onSuccess={(userId) => void unlocked(userId)} onCancel={cancel} />
      <Button variant="ghost" fullWidth icon={ArrowLeft} onClick={cancel}>
        {t('backToOnline')}
      </Button>
    </SignInFrame>
  );
}
