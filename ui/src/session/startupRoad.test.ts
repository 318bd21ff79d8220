// @vitest-environment node
import { describe, expect, it } from 'vitest';

import { ApiError } from '../api/apiError';
import { catalogue } from '../i18n/catalogue';
import startupRoadSource from './startupRoad.ts?raw';
import { finishPinUnlock, runStartupRoad, type PinUnlockDeps, type StartupDeps } from './startupRoad';

const user = { id: 'u1', username: 'ana', email: 'ana@example.test', creditsBalance: 120, aiUsage: 3 };
const noPin = { enabled: false, syncInterval: 30, hasPin: false, lastUserId: 'u1' };
const withPin = { ...noPin, hasPin: true };

type Overrides = Partial<Record<keyof StartupDeps, unknown>>;

// Every step the road takes, in order, with what it showed and decided.
function road(overrides: Overrides = {}) {
  const trace: string[] = [];
  const step = (name: string, answer: unknown) => async (...args: unknown[]) => {
    trace.push(args.length ? `${name} ${args.map((a) => JSON.stringify(a)).join(' ')}` : name);
    if (answer instanceof Function) return answer(...args);
    return answer;
  };
  const fails = (failure: unknown) => () => {
    throw failure;
  };
  const given = (name: keyof StartupDeps, fallback: unknown) => (name in overrides ? overrides[name] : fallback);
  const deps: StartupDeps = {
    getToken: step('get_token', given('getToken', 'tok')),
    removeToken: step('remove_token', given('removeToken', null)),
    initUser: step('init_user', given('initUser', { success: true, error: null })),
    offlineModeGet: step('offline_mode_get', given('offlineModeGet', withPin)),
    syncUser: step('sync_user', given('syncUser', true)),
    fetchUser: step('GET user/infos', given('fetchUser', user)),
    fetchTermsAccepted: step('GET user/terms/accepted', given('fetchTermsAccepted', true)),
    initializeDatabase: step('open database', given('initializeDatabase', true)) as StartupDeps['initializeDatabase'],
    browserOnline: () => (given('browserOnline', true) as boolean),
    openLoginWindow: step('open login window', undefined) as StartupDeps['openLoginWindow'],
    logoutAndOpenLogin: step('logout and open login', undefined) as StartupDeps['logoutAndOpenLogin'],
    text: (key) => `«${key}»`,
    errorMessage: (message) => void trace.push(`error: ${message}`),
    connect: (session, credits, spent) => void trace.push(`connected ${session.user?.id} token=${session.accessToken} termsAccepted=${session.user?.termsAccepted} credits=${credits} spent=${spent}`),
    offerPinSetup: () => void trace.push('offer PIN setup'),
    askForPin: () => void trace.push('ask for PIN'),
    stopWithError: (message) => void trace.push(`stopped: ${message}`),
  };
  return { deps, trace, fails };
}

const { fails } = road();
const unreachable = 'error sending request for url (http://127.0.0.1:9/user/infos)';

describe('start-up with a stored token', () => {
  it('reaches the back end and the web service in order for a returning user', async () => {
    const { deps, trace } = road();
    await runStartupRoad(deps);
    expect(trace).toEqual([
      'get_token',
      'GET user/infos "tok"',
      'GET user/terms/accepted "tok"',
      'init_user "u1"',
      'offline_mode_get',
      'open database "u1"',
      'sync_user {"userId":"u1","username":"ana","email":"ana@example.test"}',
      'connected u1 token=tok termsAccepted=true credits=120 spent=3',
    ]);
  });

  it.each([
    {
      name: 'no user answered: token removed, sign-in opened',
      overrides: { fetchUser: '' },
      expected: ['get_token', 'GET user/infos "tok"', 'error: «homePage.errors.userNotFound»', 'remove_token', 'logout and open login'],
    },
    {
      name: 'init_user refuses: its error shown and the road stops with a way out',
      overrides: { initUser: { success: false, error: 'Keyring error: locked' } },
      expected: ['get_token', 'GET user/infos "tok"', 'GET user/terms/accepted "tok"', 'init_user "u1"', 'error: Keyring error: locked', 'stopped: Keyring error: locked'],
    },
    {
      name: 'init_user refuses without a reason',
      overrides: { initUser: { success: false, error: null } },
      expected: ['get_token', 'GET user/infos "tok"', 'GET user/terms/accepted "tok"', 'init_user "u1"', 'error: «homePage.errors.offlineInitError»', 'stopped: «homePage.errors.offlineInitError»'],
    },
    {
      name: 'init_user call fails: the PIN check is skipped and the road goes on',
      overrides: { initUser: fails('Invalid parameter name') },
      expected: ['get_token', 'GET user/infos "tok"', 'GET user/terms/accepted "tok"', 'init_user "u1"', 'error: «homePage.errors.offlineInitError»', 'open database "u1"', 'sync_user {"userId":"u1","username":"ana","email":"ana@example.test"}', 'connected u1 token=tok termsAccepted=true credits=120 spent=3'],
    },
    {
      name: 'no PIN and the terms accepted: PIN setup offered',
      overrides: { offlineModeGet: noPin },
      expected: ['get_token', 'GET user/infos "tok"', 'GET user/terms/accepted "tok"', 'init_user "u1"', 'offline_mode_get', 'offer PIN setup', 'open database "u1"', 'sync_user {"userId":"u1","username":"ana","email":"ana@example.test"}', 'connected u1 token=tok termsAccepted=true credits=120 spent=3'],
    },
    {
      name: 'no PIN and the terms not accepted: no PIN setup until the next start',
      overrides: { offlineModeGet: noPin, fetchTermsAccepted: false },
      expected: ['get_token', 'GET user/infos "tok"', 'GET user/terms/accepted "tok"', 'init_user "u1"', 'offline_mode_get', 'open database "u1"', 'sync_user {"userId":"u1","username":"ana","email":"ana@example.test"}', 'connected u1 token=tok termsAccepted=false credits=120 spent=3'],
    },
    {
      name: 'offline_mode_get fails: shown, no PIN setup, the road goes on',
      overrides: { offlineModeGet: fails('Keyring error') },
      expected: ['get_token', 'GET user/infos "tok"', 'GET user/terms/accepted "tok"', 'init_user "u1"', 'offline_mode_get', 'error: «homePage.errors.offlineModeError»', 'open database "u1"', 'sync_user {"userId":"u1","username":"ana","email":"ana@example.test"}', 'connected u1 token=tok termsAccepted=true credits=120 spent=3'],
    },
    {
      name: 'the database does not open: said so, no sync_user, connected all the same',
      overrides: { initializeDatabase: false },
      expected: ['get_token', 'GET user/infos "tok"', 'GET user/terms/accepted "tok"', 'init_user "u1"', 'offline_mode_get', 'open database "u1"', 'error: «homePage.errors.databaseOpenError»', 'connected u1 token=tok termsAccepted=true credits=120 spent=3'],
    },
    {
      name: 'sync_user fails: shown, connected all the same',
      overrides: { syncUser: fails('Unable to sync user.') },
      expected: ['get_token', 'GET user/infos "tok"', 'GET user/terms/accepted "tok"', 'init_user "u1"', 'offline_mode_get', 'open database "u1"', 'sync_user {"userId":"u1","username":"ana","email":"ana@example.test"}', 'error: «homePage.errors.syncError»', 'connected u1 token=tok termsAccepted=true credits=120 spent=3'],
    },
    {
      name: 'a user without name or e-mail is synced with empty texts',
      overrides: { fetchUser: { id: 'u2' } },
      expected: ['get_token', 'GET user/infos "tok"', 'GET user/terms/accepted "tok"', 'init_user "u2"', 'offline_mode_get', 'open database "u2"', 'sync_user {"userId":"u2","username":"","email":""}', 'connected u2 token=tok termsAccepted=true credits=0 spent=0'],
    },
    {
      name: 'service unreachable with a PIN: offline PIN dialog, nothing shown',
      overrides: { fetchUser: fails(unreachable) },
      expected: ['get_token', 'GET user/infos "tok"', 'offline_mode_get', 'ask for PIN'],
    },
    {
      name: 'token refused (expired session) with a PIN: the same offline path',
      overrides: { fetchUser: fails(new ApiError('Session expirée.', 401)) },
      expected: ['get_token', 'GET user/infos "tok"', 'offline_mode_get', 'ask for PIN'],
    },
    {
      name: 'token refused without a PIN: token removed, sign-in opened, the failure shown',
      overrides: { fetchUser: fails(new ApiError('Session expirée.', 401)), offlineModeGet: noPin },
      expected: ['get_token', 'GET user/infos "tok"', 'offline_mode_get', 'remove_token', 'logout and open login', 'error: Session expirée.'],
    },
    {
      name: 'service unreachable without a PIN: the bridge text is no error object, so the general text',
      overrides: { fetchUser: fails(unreachable), offlineModeGet: noPin },
      expected: ['get_token', 'GET user/infos "tok"', 'offline_mode_get', 'remove_token', 'logout and open login', 'error: «homePage.errors.authenticationError»'],
    },
    {
      name: 'the offline fallback fails too',
      overrides: { fetchUser: fails(new Error('down')), offlineModeGet: fails('Keyring error') },
      expected: ['get_token', 'GET user/infos "tok"', 'offline_mode_get', 'error: «homePage.errors.offlineError»', 'error: down'],
    },
  ])('$name', async ({ overrides, expected }) => {
    const { deps, trace } = road(overrides as Overrides);
    await runStartupRoad(deps);
    expect(trace).toEqual(expected);
  });
});

describe('start-up without a token', () => {
  it.each([
    { name: 'no network and a PIN: the PIN dialog', overrides: { getToken: null, browserOnline: false }, expected: ['get_token', 'offline_mode_get', 'ask for PIN'] },
    { name: 'network up and a PIN: sign-in', overrides: { getToken: null }, expected: ['get_token', 'offline_mode_get', 'open login window'] },
    { name: 'no network and no PIN: sign-in', overrides: { getToken: '', browserOnline: false, offlineModeGet: noPin }, expected: ['get_token', 'offline_mode_get', 'open login window'] },
    { name: 'no network and a PIN without a known user: sign-in', overrides: { getToken: null, browserOnline: false, offlineModeGet: { ...withPin, lastUserId: null } }, expected: ['get_token', 'offline_mode_get', 'open login window'] },
    { name: 'the offline check fails: shown, then sign-in', overrides: { getToken: null, offlineModeGet: fails('Keyring error') }, expected: ['get_token', 'offline_mode_get', 'error: «homePage.errors.authenticationError»', 'open login window'] },
  ])('$name', async ({ overrides, expected }) => {
    const { deps, trace } = road(overrides as Overrides);
    await runStartupRoad(deps);
    expect(trace).toEqual(expected);
  });
});

describe('finishing an offline unlock', () => {
  function unlock(overrides: Partial<Record<keyof PinUnlockDeps, unknown>> = {}) {
    const trace: string[] = [];
    const value = (name: keyof PinUnlockDeps, fallback: unknown) => async () => {
      trace.push(name);
      const answer = name in overrides ? overrides[name] : fallback;
      return answer instanceof Function ? answer() : answer;
    };
    const deps: PinUnlockDeps = {
      getToken: value('getToken', null) as PinUnlockDeps['getToken'],
      getUserEncryptionKey: value('getUserEncryptionKey', 'key') as PinUnlockDeps['getUserEncryptionKey'],
      dbInitialize: value('dbInitialize', true),
      getUserInfo: value('getUserInfo', { id: 'u1', username: 'ana', email: 'e', authorName: '', groupId: 0 }) as PinUnlockDeps['getUserInfo'],
      databaseOpened: () => void trace.push('database open'),
      text: (key) => `«${key}»`,
      errorMessage: (message) => void trace.push(`error: ${message}`),
      connect: (session, credits, spent) => void trace.push(`connected ${session.user?.id} token="${session.accessToken}" credits=${credits} spent=${spent}`),
      closePinDialog: () => void trace.push('dialog closed'),
    };
    return { deps, trace };
  }

  it.each([
    { name: 'connects with the local user and no token', overrides: {}, expected: ['getToken', 'getUserEncryptionKey', 'dbInitialize', 'database open', 'getUserInfo', 'connected u1 token="" credits=0 spent=0', 'dialog closed'] },
    { name: 'keeps a stored token', overrides: { getToken: 'tok' }, expected: ['getToken', 'getUserEncryptionKey', 'dbInitialize', 'database open', 'getUserInfo', 'connected u1 token="tok" credits=0 spent=0', 'dialog closed'] },
    { name: 'no user key', overrides: { getUserEncryptionKey: null }, expected: ['getToken', 'getUserEncryptionKey', 'error: «homePage.errors.encryptionKeyError»'] },
    { name: 'no local user', overrides: { getUserInfo: null }, expected: ['getToken', 'getUserEncryptionKey', 'dbInitialize', 'database open', 'getUserInfo', 'error: «homePage.errors.localDataError»'] },
    { name: 'any other failure', overrides: { dbInitialize: () => { throw new Error('x'); } }, expected: ['getToken', 'getUserEncryptionKey', 'dbInitialize', 'error: «homePage.errors.offlineModeError»'] },
  ])('$name', async ({ overrides, expected }) => {
    const { deps, trace } = unlock(overrides);
    await finishPinUnlock(deps, 'u1');
    expect(trace).toEqual(expected);
  });
});

// The road names its texts by key at run time, out of the catalogue
// check's sight: every key it can show must have both languages' texts.
it('shows only texts the catalogue has in French and English', () => {
  const keys = [
    'userNotFound', 'offlineInitError', 'offlineModeError', 'databaseOpenError', 'syncError', 'offlineError',
    'authenticationError', 'encryptionKeyError', 'localDataError',
  ].map((name) => `homePage.errors.${name}`);
  const named = [...startupRoadSource.matchAll(/text\('([^']+)'\)/g)].map((match) => match[1]);
  expect(new Set(named)).toEqual(new Set(keys));
  for (const lng of ['fr', 'en']) {
    for (const key of keys) expect(catalogue.exists(key, { lng, fallbackLng: false }), `${lng} ${key}`).toBe(true);
  }
});
