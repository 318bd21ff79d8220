// The start-up road of the main window: the stored token, the web
// service's user, the user's local database, or else the offline PIN or the
// sign-in window. Every step is awaited, so the commands reach the back end
// in the order written here.
import type { TranslationKey } from '../i18n/translationKeys';
import type { InitUserResult, OfflineModeStatus, SyncUserData, UserInfoResponse } from '../commands/records/account';
import type { Session, SessionUser } from './SessionContext';
import { messageOf } from '../shared/messageOf';

export interface StartupDeps {
  getToken(): Promise<string | null>;
  removeToken(): Promise<unknown>;
  initUser(userId: string): Promise<InitUserResult>;
  offlineModeGet(): Promise<OfflineModeStatus>;
  syncUser(record: SyncUserData): Promise<unknown>;
  // GET user/infos and user/terms/accepted with the token.
  fetchUser(token: string): Promise<unknown>;
  fetchTermsAccepted(token: string): Promise<unknown>;
  initializeDatabase(userId: string): Promise<boolean>;
  browserOnline(): boolean;
  openLoginWindow(): Promise<void>;
  logoutAndOpenLogin(): Promise<void>;
  // A text of the catalogue in the current language.
  text(key: TranslationKey): string;
  errorMessage(message: string): void;

  connect(session: Session, credits: number, spent: number): void;
  offerPinSetup(): void;
  // Offline with a known user: the PIN dialog instead of the loading screen.
  askForPin(): void;
  // The road cannot go on: the loading screen offers a way out.
  stopWithError(message: string): void;
}


const knownUser = (status: OfflineModeStatus) => status.hasPin && Boolean(status.lastUserId);

export async function runStartupRoad(deps: StartupDeps): Promise<void> {
  const token = await deps.getToken();
  if (token) await withToken(deps, token);
  else await withoutToken(deps);
}

async function withToken(deps: StartupDeps, token: string): Promise<void> {
  try {
    const answer = await deps.fetchUser(token);
    if (answer === null || typeof answer !== 'object') {
      deps.errorMessage(deps.text('homePage.errors.userNotFound'));
      await deps.removeToken();
      await deps.logoutAndOpenLogin();
      return;
    }
    const user: SessionUser = { ...(answer as SessionUser) };
    user.termsAccepted = (await deps.fetchTermsAccepted(token)) as boolean;

    if (user.id) {
      let opened: InitUserResult | undefined;
      try {
        opened = await deps.initUser(user.id);
      } catch {
        deps.errorMessage(deps.text('homePage.errors.offlineInitError'));
      }
      if (opened && !opened.success) {
        const message = opened.error || deps.text('homePage.errors.offlineInitError');
        deps.errorMessage(message);
        deps.stopWithError(message);
        return;
      }
      if (opened) {
        try {
          const status = await deps.offlineModeGet();
          if (!status.hasPin && user.termsAccepted === true) deps.offerPinSetup();
        } catch {
          deps.errorMessage(deps.text('homePage.errors.offlineModeError'));
        }
      }
      try {
        if (await deps.initializeDatabase(user.id)) {
          await deps.syncUser({ userId: user.id, username: user.username ?? '', email: user.email ?? '' });
        } else {
          // Without its database the user would meet empty screens with no
          // word of why.
          deps.errorMessage(deps.text('homePage.errors.databaseOpenError'));
        }
      } catch {
        deps.errorMessage(deps.text('homePage.errors.syncError'));
      }
    }

    deps.connect({ isConnected: true, user, accessToken: token }, user.creditsBalance ?? 0, user.aiUsage ?? 0);
  } catch (failure) {
    try {
      if (knownUser(await deps.offlineModeGet())) {
        deps.askForPin();
        return;
      }
      await deps.removeToken();
      await deps.logoutAndOpenLogin();
    } catch {
      deps.errorMessage(deps.text('homePage.errors.offlineError'));
    }
    deps.errorMessage(messageOf(failure) ?? deps.text('homePage.errors.authenticationError'));
  }
}

async function withoutToken(deps: StartupDeps): Promise<void> {
  try {
    const status = await deps.offlineModeGet();
    if (!deps.browserOnline() && knownUser(status)) {
      deps.askForPin();
      return;
    }
  } catch {
    deps.errorMessage(deps.text('homePage.errors.authenticationError'));
  }
  await deps.openLoginWindow();
}

export interface PinUnlockDeps {
  getToken(): Promise<string | null>;
  getUserEncryptionKey(userId: string): Promise<string | null>;
  dbInitialize(userId: string, key: string): Promise<unknown>;
  getUserInfo(): Promise<UserInfoResponse | null>;
  databaseOpened(): void;
  text(key: TranslationKey): string;
  errorMessage(message: string): void;
  connect(session: Session, credits: number, spent: number): void;
  closePinDialog(): void;
}

// After the back end accepted the PIN: open the database for this page and
// sign in with the local user record and whatever token is stored.
export async function finishPinUnlock(deps: PinUnlockDeps, userId: string): Promise<void> {
  try {
    const token = await deps.getToken();
    const key = await deps.getUserEncryptionKey(userId);
    if (!key) {
      deps.errorMessage(deps.text('homePage.errors.encryptionKeyError'));
      return;
    }
    await deps.dbInitialize(userId, key);
    deps.databaseOpened();
    const user = await deps.getUserInfo();
    if (!user?.id) {
      deps.errorMessage(deps.text('homePage.errors.localDataError'));
      return;
    }
    const record = user as unknown as SessionUser;
    deps.connect({ isConnected: true, user: record, accessToken: token ?? '' }, record.creditsBalance ?? 0, record.aiUsage ?? 0);
    deps.closePinDialog();
  } catch {
    deps.errorMessage(deps.text('homePage.errors.offlineModeError'));
  }
}
