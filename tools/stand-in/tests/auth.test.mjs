import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('login', () => {
  const refusals = [
    { name: 'wrong password', body: { email: 'ana@example.test', password: 'nope' }, lang: 'fr', status: 401, message: 'Identifiants invalides.' },
    { name: 'unknown account, in English', body: { email: 'who@example.test', password: 'Plume-2024' }, lang: 'en', status: 401, message: 'Invalid credentials.' },
    { name: 'missing password', body: { email: 'ana@example.test' }, lang: 'en', status: 400, message: 'Email address and password are required.' },
  ];
  for (const { name, body, lang, status, message } of refusals) {
    it(`refuses: ${name}`, async () => {
      const answer = await ctx.api('POST', 'login', { body, lang });
      assert.equal(answer.status, status);
      assert.deepEqual(answer.body, { message });
    });
  }

  it('answers an access token that opens the user record', async () => {
    const token = await ctx.signIn();
    const infos = await ctx.api('GET', 'user/infos', { token });
    assert.equal(infos.status, 200);
    assert.equal(infos.body.email, 'ana@example.test');
  });
});

describe('two-factor sign-in', () => {
  beforeEach(() => ctx.client.control({ users: [{ email: 'ana@example.test', twoFactor: { code: '654321', recoveryCodes: ['WXYZ-2345'] } }] }));

  async function pendingToken() {
    const answer = await ctx.api('POST', 'login', { body: { email: 'ana@example.test', password: 'Plume-2024' } });
    assert.equal(answer.body.requiresTwoFactor, true);
    assert.match(answer.body.pendingToken, /^pending_/);
    return answer.body.pendingToken;
  }

  it('exchanges the pending token and the right code for an access token, once', async () => {
    const pending = await pendingToken();
    const wrong = await ctx.api('POST', 'twofactor/validate', { body: { token: '000000' }, token: pending });
    assert.equal(wrong.status, 400);

    const right = await ctx.api('POST', 'twofactor/validate', { body: { token: '654321' }, token: pending });
    assert.equal(right.status, 200);
    assert.equal((await ctx.api('GET', 'user/infos', { token: right.body })).status, 200);
    // The pending token is spent, and it never was an access token.
    assert.equal((await ctx.api('POST', 'twofactor/validate', { body: { token: '654321' }, token: pending })).status, 401);
    assert.equal((await ctx.api('GET', 'user/infos', { token: pending })).status, 401);
  });

  it('takes a recovery code in any case, and each one only once', async () => {
    const first = await ctx.api('POST', 'twofactor/recovery-codes/validate', { body: { code: 'wxyz-2345' }, token: await pendingToken() });
    assert.equal(first.status, 200);
    assert.equal(typeof first.body, 'string');
    const again = await ctx.api('POST', 'twofactor/recovery-codes/validate', { body: { code: 'WXYZ-2345' }, token: await pendingToken() });
    assert.equal(again.status, 400);
  });
});

describe('social code exchange', () => {
  const cases = [
    { path: 'auth/google', body: { code: 'c0de' }, status: 200 },
    { path: 'auth/google', body: { code: '' }, status: 400 },
    { path: 'auth/facebook', body: { code: 'c0de', state: 'desktop-1' }, status: 200 },
    { path: 'auth/facebook', body: { code: 'c0de' }, status: 400 },
    { path: 'auth/apple', body: { code: 'c0de', state: 'desktop-1' }, status: 200 },
    { path: 'auth/apple', body: { state: 'desktop-1' }, status: 400 },
  ];
  for (const { path, body, status } of cases) {
    it(`${path} with ${JSON.stringify(body)} answers ${status}`, async () => {
      const answer = await ctx.api('POST', path, { body });
      assert.equal(answer.status, status);
      if (status === 200) assert.equal((await ctx.api('GET', 'user/infos', { token: answer.body })).body.email, 'ana@example.test');
    });
  }

  it('signs in the account a test links to the provider', async () => {
    await ctx.client.control({ users: [{ email: 'bo@example.test' }], social: { apple: 'bo@example.test' } });
    const token = (await ctx.api('POST', 'auth/apple', { body: { code: 'x', state: 'y' } })).body;
    assert.equal((await ctx.api('GET', 'user/infos', { token })).body.email, 'bo@example.test');
  });
});
