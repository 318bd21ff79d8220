import { useCallback, useEffect, useMemo, useState, type ReactNode } from 'react';

import { dbInitialize, getUserEncryptionKey } from '../commands';
import {
  OfflineModeContext,
  initialOfflineMode,
  networkCameBack,
  networkWentAway,
  toggled,
  type OfflineModeState,
  type OfflineModeValue,
} from './OfflineModeContext';
import { messageOf } from '../shared/messageOf';


// Whether the application works offline, and the opening of the user's
// local database for this page.
export function OfflineModeProvider({ children }: { children: ReactNode }) {
  const [offlineMode, setOfflineModeState] = useState<OfflineModeState>(() => initialOfflineMode());

  useEffect(() => {
    const online = () => setOfflineModeState(networkCameBack);
    const offline = () => setOfflineModeState(networkWentAway);
    window.addEventListener('online', online);
    window.addEventListener('offline', offline);
    return () => {
      window.removeEventListener('online', online);
      window.removeEventListener('offline', offline);
    };
  }, []);

  const initializeDatabase = useCallback(async (userId: string, encryptionKey?: string | null) => {
    const hasKey = Boolean(encryptionKey);
    try {
      const key = encryptionKey || (await getUserEncryptionKey(userId));
      if (!key) throw new Error('No encryption key found for user');
      await dbInitialize(userId, key);
      setOfflineModeState((state) => ({ ...state, isDatabaseInitialized: true, error: null }));
      return true;
    } catch (failure) {
      console.error('Failed to initialize database:', failure, 'userId:', userId, 'hasKey:', hasKey);
      const error = messageOf(failure) ?? 'Failed to initialize database';
      setOfflineModeState((state) => ({ ...state, isDatabaseInitialized: false, error }));
      return false;
    }
  }, []);

  const value = useMemo<OfflineModeValue>(
    () => ({
      offlineMode,
      setOfflineMode: setOfflineModeState,
      toggleOfflineMode: () => setOfflineModeState(toggled),
      initializeDatabase,
      isCurrentlyOffline: () => offlineMode.isOffline,
    }),
    [offlineMode, initializeDatabase],
  );

  return <OfflineModeContext.Provider value={value}>{children}</OfflineModeContext.Provider>;
}
