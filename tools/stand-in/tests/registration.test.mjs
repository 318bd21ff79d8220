import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();
const newcomer = { username: 'lea', email: 'lea@example.test', password: 'Encre-123', retypePass: 'Encre-123' };

describe('registration', () => {
  it('creates the account only once the e-mailed code is given, with the terms not yet accepted', async () => {
    await ctx.client.control({ settings: { verificationCode: '777000' } });
    assert.deepEqual((await ctx.api('POST', 'register/pre', { body: newcomer })).body, true);
    assert.equal((await ctx.api('POST', 'login', { body: { email: newcomer.email, password: newcomer.password } })).status, 401);

    const wrong = await ctx.api('POST', 'register/verify-code', { body: { verifyCode: '123123', email: newcomer.email } });
    assert.equal(wrong.status, 400);
    assert.ok(wrong.body.message);
    const right = await ctx.api('POST', 'register/verify-code', { body: { verifyCode: '777000', email: newcomer.email } });
    assert.deepEqual(right.body, true);

    const token = await ctx.signIn(newcomer.email, newcomer.password);
    assert.equal((await ctx.api('GET', 'user/infos', { token })).body.username, 'lea');
    assert.deepEqual((await ctx.api('GET', 'user/terms/accepted', { token })).body, false);
  });

  const refusals = [
    { name: 'a missing field', body: { ...newcomer, retypePass: undefined }, status: 400 },
    { name: 'a short username', body: { ...newcomer, username: 'le' }, status: 400 },
    { name: 'passwords that differ', body: { ...newcomer, retypePass: 'Encre-124' }, status: 400 },
    { name: 'an e-mail already in use', body: { ...newcomer, email: 'ana@example.test' }, status: 409 },
  ];
  for (const { name, body, status } of refusals) {
    it(`refuses ${name} with a message`, async () => {
      const answer = await ctx.api('POST', 'register/pre', { body });
      assert.equal(answer.status, status);
      assert.equal(typeof answer.body.message, 'string');
    });
  }
});

describe('password reset', () => {
  const email = 'ana@example.test';

  it('changes the password after the e-mail check and the code', async () => {
    const check = await ctx.api('POST', 'user/email-check', { body: { email }, lang: 'en' });
    assert.deepEqual(check.body, { valid: true, message: 'A code has been sent to you by email.' });
    assert.equal((await ctx.api('POST', 'user/verify-code', { body: { verifyCode: '000000', email } })).body.valid, false);
    assert.equal((await ctx.api('POST', 'user/verify-code', { body: { verifyCode: '246810', email } })).body.valid, true);
    assert.equal((await ctx.api('POST', 'password/reset', { body: { email, newPassword: 'short', code: '246810' } })).body.valid, false);
    assert.equal((await ctx.api('POST', 'password/reset', { body: { email, newPassword: 'Nouvelle-Plume', code: '246810' } })).body.valid, true);

    assert.equal((await ctx.api('POST', 'login', { body: { email, password: 'Plume-2024' } })).status, 401);
    await ctx.signIn(email, 'Nouvelle-Plume');
  });

  it('refuses an unknown address and a reset whose code was never verified', async () => {
    const unknown = await ctx.api('POST', 'user/email-check', { body: { email: 'nobody@example.test' } });
    assert.equal(unknown.body.valid, false);
    assert.equal(typeof unknown.body.message, 'string');

    await ctx.api('POST', 'user/email-check', { body: { email } });
    const early = await ctx.api('POST', 'password/reset', { body: { email, newPassword: 'Nouvelle-Plume', code: '246810' } });
    assert.equal(early.body.valid, false);
    await ctx.signIn(email, 'Plume-2024');
  });
});
