// The service's own small store, in memory, seeded with one known account.
import { randomBytes, randomUUID } from 'node:crypto';

import { ChapterShelf } from './chapters.mjs';

export const SEED_USER = Object.freeze({
  id: '5b0f4b6e-3c1a-4d2e-9f7a-0c8d6e1b2a34',
  username: 'ana',
  email: 'ana@example.test',
  password: 'Plume-2024',
});

export const DEFAULT_TWO_FACTOR = Object.freeze({ code: '123456', recoveryCodes: ['ABCD-EFGH', 'JKLM-NPQR'] });

export function newToken(prefix) {
  return `${prefix}_${randomBytes(24).toString('hex')}`;
}

export class Store {
  constructor() {
    this.reset();
  }

  reset() {
    this.users = new Map(); // id -> user
    this.tokens = new Map(); // access token -> user id
    this.pendingTokens = new Map(); // two-factor pending token -> user id
    this.registrations = new Map(); // e-mail -> { username, email, password, code }
    this.resetCodes = new Map(); // e-mail -> { code, verified }
    this.social = new Map(); // provider -> e-mail of the account it signs in
    this.settings = {
      termsVersion: '2024-09',
      // The code every e-mail of the service would carry.
      verificationCode: '246810',
      // The changelog answered to `changelog/latest`; none unless a test sets one.
      changelog: null,
    };
    this.crashReports = [];
    this.chapters = new ChapterShelf();
    this.stories = new Map(); // book id -> the story plan of a server book
    this.putUser({ ...SEED_USER, termsAccepted: true });
  }

  // Creates or replaces (by e-mail) a user from a test's description.
  putUser(spec) {
    if (typeof spec?.email !== 'string' || spec.email === '') throw new Error('a user needs an email');
    const existing = this.userByEmail(spec.email);
    const user = {
      id: spec.id ?? existing?.id ?? randomUUID(),
      username: spec.username ?? existing?.username ?? spec.email.split('@')[0],
      email: spec.email,
      password: spec.password ?? existing?.password ?? SEED_USER.password,
      creditsBalance: spec.creditsBalance ?? existing?.creditsBalance ?? 120,
      aiUsage: spec.aiUsage ?? existing?.aiUsage ?? 0,
      guideTour: spec.guideTour ?? existing?.guideTour ?? [],
      acceptedTermsVersion: spec.termsAccepted === false ? null : spec.termsAccepted === true ? this.settings.termsVersion : existing?.acceptedTermsVersion ?? null,
      twoFactor: twoFactorOf(spec.twoFactor, existing?.twoFactor ?? null),
    };
    if (existing && existing.id !== user.id) this.users.delete(existing.id);
    this.users.set(user.id, user);
    for (const token of spec.tokens ?? []) this.tokens.set(token, user.id);
    return user;
  }

  userByEmail(email) {
    for (const user of this.users.values()) if (user.email === email) return user;
    return null;
  }

  issueToken(userId) {
    const token = newToken('tok');
    this.tokens.set(token, userId);
    return token;
  }

  issuePendingToken(userId) {
    const token = newToken('pending');
    this.pendingTokens.set(token, userId);
    return token;
  }

  // The user of an access token; `undefined` for an unknown token, `null`
  // for a known token whose account is gone.
  userOfToken(token) {
    if (token == null || !this.tokens.has(token)) return undefined;
    return this.users.get(this.tokens.get(token)) ?? null;
  }

  hasAcceptedTerms(user) {
    return user.acceptedTermsVersion === this.settings.termsVersion;
  }
}

function twoFactorOf(spec, previous) {
  if (spec === undefined) return previous;
  if (spec === false || spec === null) return null;
  if (spec === true) return { code: DEFAULT_TWO_FACTOR.code, recoveryCodes: [...DEFAULT_TWO_FACTOR.recoveryCodes] };
  return {
    code: spec.code ?? DEFAULT_TWO_FACTOR.code,
    recoveryCodes: [...(spec.recoveryCodes ?? DEFAULT_TWO_FACTOR.recoveryCodes)],
  };
}

// The user record as the service hands it out.
export function publicUser(user) {
  return {
    id: user.id,
    username: user.username,
    email: user.email,
    creditsBalance: user.creditsBalance,
    aiUsage: user.aiUsage,
    guideTour: user.guideTour.map((mark) => ({ ...mark })),
  };
}
