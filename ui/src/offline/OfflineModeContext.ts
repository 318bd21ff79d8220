import { createContext, useContext } from 'react';

export interface OfflineModeState {
  // The user chose offline work with the top bar's switch.
  isManuallyOffline: boolean;
  // The last known network state.
  isNetworkOnline: boolean;
  // Every channel choice of the interface reads this.
  isOffline: boolean;
  // The user's local database is open for this page.
  isDatabaseInitialized: boolean;
  // The message of the last failed database opening.
  error: string | null;
}

export interface OfflineModeValue {
  offlineMode: OfflineModeState;
  setOfflineMode: (update: (state: OfflineModeState) => OfflineModeState) => void;
  toggleOfflineMode: () => void;
  initializeDatabase: (userId: string, encryptionKey?: string | null) => Promise<boolean>;
  isCurrentlyOffline: () => boolean;
}

export function initialOfflineMode(networkOnline = typeof navigator === 'undefined' || navigator.onLine !== false): OfflineModeState {
  return { isManuallyOffline: false, isNetworkOnline: networkOnline, isOffline: false, isDatabaseInitialized: false, error: null };
}

export const OfflineModeContext = createContext<OfflineModeValue>({
  offlineMode: initialOfflineMode(),
  setOfflineMode: () => {},
  toggleOfflineMode: () => {},
  initializeDatabase: async () => false,
  isCurrentlyOffline: () => false,
});
export const useOfflineMode = () => useContext(OfflineModeContext);

// The state changes the switch and the network events make.
export function toggled(state: OfflineModeState): OfflineModeState {
  const isManuallyOffline = !state.isManuallyOffline;
  return { ...state, isManuallyOffline, isOffline: isManuallyOffline || !state.isNetworkOnline };
}

export function networkCameBack(state: OfflineModeState): OfflineModeState {
  return { ...state, isNetworkOnline: true, isOffline: state.isManuallyOffline };
}

export function networkWentAway(state: OfflineModeState): OfflineModeState {
  return { ...state, isNetworkOnline: false, isOffline: true };
}
