import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('user record', () => {
  it('answers the record with the keys the interface reads', async () => {
    const infos = await ctx.api('GET', 'user/infos', { token: await ctx.signIn() });
    assert.deepEqual(Object.keys(infos.body), ['id', 'username', 'email', 'creditsBalance', 'aiUsage', 'guideTour']);
    assert.deepEqual(infos.body.guideTour, []);
  });

  const refused = [
    { name: 'no Authorization', token: undefined },
    { name: 'an empty bearer token', token: '' },
    { name: 'an unknown token', token: 'tok_forged' },
  ];
  for (const path of ['user/infos', 'user/terms/accepted', 'user/terms/version']) {
    for (const { name, token } of refused) {
      it(`${path} refuses ${name} with 401 and a message`, async () => {
        const answer = await ctx.api('GET', path, { token, lang: 'en' });
        assert.equal(answer.status, 401);
        assert.deepEqual(answer.body, { message: 'Session expired. Please sign in again.' });
      });
    }
  }

  it('answers nothing for a known token whose account has no record', async () => {
    const token = await ctx.signIn();
    await ctx.client.control({ rules: [{ method: 'GET', path: 'user/infos', respond: { status: 200 } }] });
    const infos = await ctx.api('GET', 'user/infos', { token });
    assert.equal(infos.status, 200);
    assert.equal(infos.text, '');
  });
});

describe('terms of use', () => {
  it('accepts only the current version, after which they count as accepted', async () => {
    const [seeded] = (await ctx.client.control({ users: [{ email: 'ana@example.test', termsAccepted: false, issueToken: true }] })).users;
    const token = seeded.token;
    assert.equal(seeded.termsAccepted, false);
    assert.deepEqual((await ctx.api('GET', 'user/terms/accepted', { token })).body, false);
    const version = (await ctx.api('GET', 'user/terms/version', { token })).body;
    assert.equal(version, '2024-09');

    assert.equal((await ctx.api('POST', 'user/terms/accept', { body: { version: '1999-01' }, token })).status, 400);
    assert.deepEqual((await ctx.api('POST', 'user/terms/accept', { body: { version }, token })).body, true);
    assert.deepEqual((await ctx.api('GET', 'user/terms/accepted', { token })).body, true);
  });

  it('counts acceptance as lost when a new version is published', async () => {
    const token = await ctx.signIn();
    assert.deepEqual((await ctx.api('GET', 'user/terms/accepted', { token })).body, true);
    await ctx.client.control({ settings: { termsVersion: '2025-02' } });
    assert.deepEqual((await ctx.api('GET', 'user/terms/accepted', { token })).body, false);
  });
});

describe('guided tours', () => {
  it('marks a finished tour once in the user record', async () => {
    const token = await ctx.signIn();
    for (let i = 0; i < 2; i += 1) {
      assert.deepEqual((await ctx.api('POST', 'logs/tour', { body: { plateforme: 'macos', tour: 'home-basic' }, token })).body, true);
    }
    await ctx.api('POST', 'logs/tour', { body: { plateforme: 'macos', tour: 'new-first-book' }, token });
    assert.deepEqual((await ctx.api('GET', 'user/infos', { token })).body.guideTour, [{ 'home-basic': true }, { 'new-first-book': true }]);
    assert.equal((await ctx.api('POST', 'logs/tour', { body: { plateforme: 'macos' }, token })).status, 400);
  });
});

describe('changelog', () => {
  const changelog = { version: '0.11.1', title: 'Quoi de neuf', items: [{ type: 'feature', title: 'Mode hors ligne' }] };

  it('answers nothing until a test sets one, then only for the desktop product', async () => {
    const latest = (product) => ctx.api('GET', `changelog/latest?product=${product}`, { token: '' });
    assert.equal((await latest('inkarn-desktop')).text, '');
    await ctx.client.control({ settings: { changelog } });
    assert.deepEqual((await latest('inkarn-desktop')).body, changelog);
    assert.equal((await latest('other')).text, '');
  });
});
