import { createContext, useContext } from 'react';

// The signed-in user: online, the web service's record (with the answer of
// the terms check as `termsAccepted`); offline, the local record.
export interface SessionUser {
  id: string;
  username?: string;
  email?: string;
  termsAccepted?: boolean;
  // One single-key object per finished tour: { [tourId]: true }.
  guideTour?: Record<string, boolean>[];
  creditsBalance?: number;
  aiUsage?: number;
  authorName?: string;
  groupId?: number;
  writingLevel?: unknown;
  writingLang?: unknown;
  [field: string]: unknown;
}

export interface Session {
  isConnected: boolean;
  // The web service's bearer token; empty when there is none.
  accessToken: string;
  user: SessionUser | null;
}

export interface SessionState {
  session: Session;
  setSession: (session: Session) => void;
}

export const signedOut: Session = { isConnected: false, accessToken: '', user: null };

export const SessionContext = createContext<SessionState>({ session: signedOut, setSession: () => {} });
export const useSession = () => useContext(SessionContext);
