import { useEffect, useMemo, useState } from 'react';
import { createPortal } from 'react-dom';
import { Outlet } from 'react-router';

import { AlertContext, alertText, type AlertOperations } from '../alerts/AlertContext';
import { AlertToast } from '../alerts/AlertToast';
import { changeLanguage, type Lang } from '../i18n/catalogue';
import { LangContext } from '../i18n/LangContext';
import { SessionContext, signedOut, type Session } from '../session/SessionContext';
import { getCookie } from '../shared/cookies';
import { onAuthSuccess } from '../shell/loginWindow';

type Slot = 'error' | 'success' | 'info' | 'warning';

// The providers of the sign-in window: its own language and session, and
// one notification slot per kind (success and error are drawn).
export function LoginProviders() {
  const [lang, setLang] = useState<Lang>('fr');
  const [session, setSession] = useState<Session>(signedOut);
  const [slots, setSlots] = useState<Record<Slot, string>>({ error: '', success: '', info: '', warning: '' });

  useEffect(() => {
    const stored = getCookie('lang');
    if (stored) setLang(stored as Lang);
  }, []);

  useEffect(() => {
    void changeLanguage(lang);
  }, [lang]);

  useEffect(() => {
    if (session.isConnected) void onAuthSuccess();
  }, [session]);

  const alerts = useMemo<AlertOperations>(() => {
    const put = (slot: Slot) => (message: unknown) =>
      setSlots((current) => ({ ...current, [slot]: message === '' ? '' : alertText(message) }));
    return { errorMessage: put('error'), successMessage: put('success'), infoMessage: put('info'), warningMessage: put('warning') };
  }, []);
  const clear = (slot: Slot) => setSlots((current) => ({ ...current, [slot]: '' }));

  return (
    <SessionContext.Provider value={{ session, setSession }}>
      <LangContext.Provider value={{ lang, setLang }}>
        <AlertContext.Provider value={alerts}>
          <Outlet />
          {createPortal(
            <div className="pointer-events-none fixed top-4 right-4 z-[1000] flex w-96 max-w-[calc(100vw-2rem)] flex-col gap-2">
              {(['success', 'error'] as const).map((slot) =>
                slots[slot] === '' ? null : (
                  <div key={`${slot}:${slots[slot]}`} className="pointer-events-auto">
                    <AlertToast kind={slot} message={slots[slot]} onClose={() => clear(slot)} />
                  </div>
                ),
              )}
            </div>,
            document.body,
          )}
        </AlertContext.Provider>
      </LangContext.Provider>
    </SessionContext.Provider>
  );
}
