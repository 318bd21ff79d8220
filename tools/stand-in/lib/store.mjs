// The service's own small store, in memory, seeded with one known account.
import { randomBytes, randomUUID } from 'node:crypto';

import { AiShelf } from './ai-shelf.mjs';
import { Library } from './library.mjs';
import { ChapterShelf } from './chapters.mjs';
import { RecordShelves } from './record-sets.mjs';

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
      // The pause between two pieces of a generation stream.
      aiStreamDelayMs: 40,
    };
    this.crashReports = [];
    this.library = new Library();
    // Whole record sets and tombstones for synchronisation (endpoints/sync.mjs).
    this.records = new RecordShelves();
    this.chapters = new ChapterShelf();
    this.stories = new Map(); // book id -> the story plan of a server book
    // Characters by id, of books and of series (endpoints/characters.mjs).
    this.characters = { book: new Map(), series: new Map() };
    // Spells and spell tags by id, of books and of series (endpoints/spells.mjs).
    this.spells = { book: new Map(), series: new Map(), bookTags: new Map(), seriesTags: new Map() };
    this.ai = new AiShelf();
    // Worlds by id, of books and of series (endpoints/worlds.mjs).
    this.worlds = { book: new Map(), series: new Map() };
    // Notes and note tags by id, of books and of series (endpoints/notes.mjs).
    this.notes = { notes: new Map(), tags: new Map() };
    this.putUser({ ...SEED_USER, termsAccepted: true });
  }

  // Creates or replaces (by e-mail) a user from a test's description.
  putUser(entry) {
    if (typeof entry?.email !== 'string' || entry.email === '') throw new Error('a user needs an email');
    const existing = this.userByEmail(entry.email);
    const user = {
      id: entry.id ?? existing?.id ?? randomUUID(),
      username: entry.username ?? existing?.username ?? entry.email.split('@')[0],
      email: entry.email,
      password: entry.password ?? existing?.password ?? SEED_USER.password,
      creditsBalance: entry.creditsBalance ?? existing?.creditsBalance ?? 120,
      aiUsage: entry.aiUsage ?? existing?.aiUsage ?? 0,
      guideTour: entry.guideTour ?? existing?.guideTour ?? [],
      // absent unless a test gives them (the service leaves them out then)
      writingLevel: entry.writingLevel ?? existing?.writingLevel,
      writingLang: entry.writingLang ?? existing?.writingLang,
      acceptedTermsVersion: entry.termsAccepted === false ? null : entry.termsAccepted === true ? this.settings.termsVersion : existing?.acceptedTermsVersion ?? null,
      twoFactor: twoFactorOf(entry.twoFactor, existing?.twoFactor ?? null),
    };
    if (existing && existing.id !== user.id) this.users.delete(existing.id);
    this.users.set(user.id, user);
    for (const token of entry.tokens ?? []) this.tokens.set(token, user.id);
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

function twoFactorOf(entry, previous) {
  if (entry === undefined) return previous;
  if (entry === false || entry === null) return null;
  if (entry === true) return { code: DEFAULT_TWO_FACTOR.code, recoveryCodes: [...DEFAULT_TWO_FACTOR.recoveryCodes] };
  return {
    code: entry.code ?? DEFAULT_TWO_FACTOR.code,
    recoveryCodes: [...(entry.recoveryCodes ?? DEFAULT_TWO_FACTOR.recoveryCodes)],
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
    ...(user.writingLevel === undefined ? {} : { writingLevel: user.writingLevel }),
    ...(user.writingLang === undefined ? {} : { writingLang: user.writingLang }),
  };
}
