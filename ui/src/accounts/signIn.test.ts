import { describe, expect, it } from 'vitest';

import { containsMarkup } from './containsMarkup';
import { authenticatorCode, pendingTokenOf, recoveryCode, signInProblem } from './signInChecks';
import { acceptedCallback, authorisationUrl, exchangeBody } from './socialProviders';

describe('sign-in checks', () => {
  it.each([
    ['', 'pw', 'emailRequired'],
    ['a@b.c', '', 'passwordRequired'],
    ['a@bc', 'pw', 'emailLength'],
    [`${'a'.repeat(95)}@b.com`, 'pw', 'emailLength'],
    ['a@b.c', 'pw', null],
    ['a@b.c', 'x&amp;y', 'emailInvalidChars'],
    ['a@b.c', 'x{1}', 'emailInvalidChars'],
    ['<b>@b.c', 'pw', 'emailInvalidChars'],
    ['a@b.c', 'x<y', null],
    ['a@b.c', 'x&\ny;', null],
  ])('%j / %j gives %s', (email, password, problem) => {
    expect(signInProblem(email, password)).toBe(problem);
  });

  it('answers the same for the same text however often it is asked', () => {
    expect([1, 2, 3].map(() => containsMarkup('a{b}'))).toEqual([true, true, true]);
  });

  it('keeps digits of an authenticator code and upper-cases a recovery code', () => {
    expect(authenticatorCode('12a34')).toBe('1234');
    expect(authenticatorCode('1234567')).toBe('123456');
    expect(recoveryCode('abcd-efgh1')).toBe('ABCD-EFGH');
  });

  it('reads the second-factor answer of a sign-in', () => {
    expect(pendingTokenOf({ requiresTwoFactor: true, pendingToken: 'p1' })).toBe('p1');
    expect(pendingTokenOf({ requiresTwoFactor: false, pendingToken: 'p1' })).toBeNull();
    expect(pendingTokenOf('token')).toBeNull();
  });
});

describe('social sign-in', () => {
  const ids = { google: 'g-id', facebook: 'f-id', apple: 'a-id' };

  it.each([
    ['google', 'https://accounts.google.com/o/oauth2/v2/auth', ['client_id', 'redirect_uri', 'response_type', 'scope', 'access_type', 'state'], 'openid email profile'],
    ['facebook', 'https://www.facebook.com/v18.0/dialog/oauth', ['client_id', 'redirect_uri', 'scope', 'response_type', 'state'], 'email'],
    ['apple', 'https://appleid.apple.com/auth/authorize', ['client_id', 'redirect_uri', 'response_type', 'scope', 'response_mode', 'state'], 'email name'],
  ] as const)('%s: the authorisation address and its query', (provider, endpoint, keys, scope) => {
    const url = new URL(authorisationUrl(provider, 'desktop-s1', 'https://site.test/', ids));
    expect(`${url.origin}${url.pathname}`).toBe(endpoint);
    expect([...url.searchParams.keys()]).toEqual(keys);
    expect(url.searchParams.get('redirect_uri')).toBe(`https://site.test/login?provider=${provider}`);
    expect(url.searchParams.get('client_id')).toBe(ids[provider]);
    expect(url.searchParams.get('scope')).toBe(scope);
    expect(url.searchParams.get('state')).toBe('desktop-s1');
    expect(url.search).not.toContain(' ');
  });

  it.each([
    ['velkorainkarn://auth?provider=google&code=c1&state=s1', 's1', { provider: 'google', code: 'c1', state: 's1' }],
    ['velkorainkarn://auth?provider=google&code=c1&state=other', 's1', null],
    ['velkorainkarn://auth?provider=google&code=c1', 's1', null],
    ['velkorainkarn://auth?provider=google&code=&state=s1', 's1', null],
    ['velkorainkarn://auth?provider=github&code=c1&state=s1', 's1', null],
    ['velkorainkarn://auth?provider=apple&code=c1&state=s1', null, null],
    ['not a url', 's1', null],
  ])('callback %s with pending %s', (payload, pending, accepted) => {
    expect(acceptedCallback(payload, pending)).toEqual(accepted);
  });

  it('sends the state to Facebook and Apple, not to Google', () => {
    expect(exchangeBody({ provider: 'google', code: 'c', state: 's' })).toEqual({ code: 'c' });
    expect(exchangeBody({ provider: 'apple', code: 'c', state: 's' })).toEqual({ code: 'c', state: 's' });
    expect(exchangeBody({ provider: 'facebook', code: 'c', state: 's' })).toEqual({ code: 'c', state: 's' });
  });
});
