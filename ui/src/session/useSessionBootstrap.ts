import { useCallback, useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router';

import { useAlerts } from '../alerts/AlertContext';
import { apiGet } from '../api';
import * as commands from '../commands';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { logoutAndOpenLogin, openLoginWindow } from '../shell/loginWindow';
import { signedOut, type Session } from './SessionContext';
import { finishPinUnlock, runStartupRoad } from './startupRoad';

const messageOf = (failure: unknown) => (failure instanceof Error && failure.message ? failure.message : String(failure));

// Restores the signed-in state once per page of the main window and tells
// the frame what to show meanwhile.
export function useSessionBootstrap() {
  const [session, setSession] = useState<Session>(signedOut);
  const [isLoading, setIsLoading] = useState(true);
  const [currentCredits, setCurrentCredits] = useState(0);
  const [amountSpent, setAmountSpent] = useState(0);
  const [showPinSetup, setShowPinSetup] = useState(false);
  const [showPinVerify, setShowPinVerify] = useState(false);
  const [startupError, setStartupError] = useState<string | null>(null);

  const { errorMessage } = useAlerts();
  const t = useTranslations();
  const { lang } = useLang();
  const { initializeDatabase, setOfflineMode } = useOfflineMode();
  const navigate = useNavigate();

  // The road reads the language and the helpers of the moment it reaches
  // each step, not those of its start.
  const live = useRef({ errorMessage, t, lang, initializeDatabase });
  live.current = { errorMessage, t, lang, initializeDatabase };

  const connect = useCallback((next: Session, credits: number, spent: number) => {
    setSession(next);
    setCurrentCredits(credits);
    setAmountSpent(spent);
  }, []);

  const started = useRef(false);
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    const now = () => live.current;
    runStartupRoad({
      getToken: commands.getToken,
      removeToken: commands.removeToken,
      initUser: commands.initUser,
      offlineModeGet: commands.offlineModeGet,
      syncUser: commands.syncUser,
      fetchUser: (token) => apiGet('user/infos', token, now().lang),
      fetchTermsAccepted: (token) => apiGet('user/terms/accepted', token, now().lang),
      initializeDatabase: (userId) => now().initializeDatabase(userId),
      browserOnline: () => navigator.onLine !== false,
      openLoginWindow,
      logoutAndOpenLogin,
      text: (key) => now().t(key),
      errorMessage: (message) => now().errorMessage(message),
      connect,
      offerPinSetup: () => setShowPinSetup(true),
      askForPin: () => {
        setOfflineMode((state) => ({ ...state, isOffline: true, isNetworkOnline: false }));
        setShowPinVerify(true);
        setIsLoading(false);
      },
      stopWithError: setStartupError,
    }).catch((failure: unknown) => setStartupError(messageOf(failure)));
  }, [connect, setOfflineMode]);

  // Connected: the frame replaces the loading screen.
  const sessionChanges = useRef(0);
  useEffect(() => {
    if (session.isConnected) setIsLoading(false);
    else if (sessionChanges.current > 2) navigate('/');
    sessionChanges.current += 1;
  }, [session, navigate]);

  const handlePinVerifySuccess = useCallback(
    (userId: string) =>
      finishPinUnlock(
        {
          getToken: commands.getToken,
          getUserEncryptionKey: commands.getUserEncryptionKey,
          dbInitialize: commands.dbInitialize,
          getUserInfo: commands.getUserInfo,
          databaseOpened: () => setOfflineMode((state) => ({ ...state, isDatabaseInitialized: true })),
          text: (key) => live.current.t(key),
          errorMessage: (message) => live.current.errorMessage(message),
          connect,
          closePinDialog: () => setShowPinVerify(false),
        },
        userId,
      ),
    [connect, setOfflineMode],
  );

  return {
    session,
    setSession,
    isLoading,
    startupError,
    currentCredits,
    setCurrentCredits,
    amountSpent,
    setAmountSpent,
    showPinSetup,
    setShowPinSetup,
    showPinVerify,
    setShowPinVerify,
    handlePinVerifySuccess,
  };
}
