// The sign-in window: e-mail and password, the second factor with an
// authenticator or a recovery code, and a social sign-in whose callback
// must carry the state of the attempt.
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();
const password = 'Plume-2024';

async function account(extra = {}) {
  const id = randomUUID();
  await run.service.control({ users: [{ email: 'ana@example.test', username: 'ana', password, id, ...extra }] });
  return id;
}

async function openSignIn(lang = 'fr') {
  const page = await run.openPage('about:blank');
  await page.setViewportSize({ width: 500, height: 900 }); // the sign-in window's size
  await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
  await page.goto(`${run.program.origin}/login/login/#key=${run.program.key}`);
  await page.locator('#login-email').waitFor();
  return page;
}

// Fonts, the entering animations and a notice sliding in settle before the picture.
async function picture(page, name) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(500);
  await saveScreenshot(page, name);
}

async function signIn(page, email = 'ana@example.test', secret = password) {
  await page.locator('#login-email').fill(email);
  await page.locator('#login-password').fill(secret);
  await page.getByRole('button', { name: /Se connecter|Sign in/ }).click();
}

// Signed in: the main window shows the account, whose token is stored.
async function signedInAs(page, userId, heading = 'Bibliothèque') {
  await page.getByRole('heading', { name: heading }).waitFor();
  assert.equal((await command(run.program, 'get_user_info')).id, userId);
  assert.notEqual(await command(run.program, 'get_token'), null);
}

describe('sign-in window', () => {
  it('signs in with e-mail and password and reaches the main window', async () => {
    const userId = await account();
    const page = await openSignIn();
    await picture(page, 'sign-in-fr');
    await signIn(page);
    await signedInAs(page, userId);
    const [login] = await run.service.requests({ path: 'login' });
    assert.deepEqual(login.body, { email: 'ana@example.test', password });
    assert.equal(login.headers.authorization, undefined, 'a public call carries no token');
  });

  for (const { lang, length, markup, refused } of [
    {
      lang: 'en',
      length: 'Email address must be between 5 and 100 characters.',
      markup: 'Email address contains invalid characters.',
      refused: 'Invalid credentials.',
    },
    {
      lang: 'fr',
      length: "L'adresse e-mail doit contenir entre 5 et 100 caractères.",
      markup: "L'adresse e-mail contient des caractères invalides.",
      refused: 'Identifiants invalides.',
    },
  ]) {
    it(`refuses bad input before any request and shows the service message of a refusal (${lang})`, async () => {
      await account();
      const page = await openSignIn(lang);
      await picture(page, `sign-in-${lang}`);
      await signIn(page, 'a@bc', password);
      await page.getByText(length).waitFor();
      await signIn(page, 'ana@example.test', 'a{b}');
      await page.getByText(markup).waitFor();
      assert.equal((await run.service.requests({ path: 'login' })).length, 0);
      await signIn(page, 'ana@example.test', 'wrong');
      await page.getByText(refused).waitFor();
      await picture(page, `sign-in-refused-${lang}`);
      assert.equal(await page.locator('#login-email').inputValue(), 'ana@example.test', 'the fields are kept');
    });
  }

  for (const { way, toggle, typed, kept, lang } of [
    { way: 'an authenticator code', toggle: null, typed: '12a3456', kept: '123456', lang: 'fr' },
    { way: 'an authenticator code', toggle: null, typed: '1b2 3456', kept: '123456', lang: 'en' },
    { way: 'a recovery code', toggle: /Use a recovery code/, typed: 'abcd-efgh', kept: 'ABCD-EFGH', lang: 'en' },
    { way: 'a recovery code', toggle: /Utiliser un code de récupération/, typed: 'jklm-npqr', kept: 'JKLM-NPQR', lang: 'fr' },
  ]) {
    it(`completes the second factor with ${way} (${lang})`, async () => {
      const userId = await account({ twoFactor: true });
      const page = await openSignIn(lang);
      await signIn(page);
      const code = page.locator('#two-factor-code');
      await code.waitFor();
      assert.equal(await command(run.program, 'get_token'), null, 'nothing is stored before the second factor');
      if (toggle) await page.getByRole('button', { name: toggle }).click();
      await code.pressSequentially(typed);
      assert.equal(await code.inputValue(), kept);
      await picture(page, `two-factor-${toggle ? 'recovery' : 'code'}-${lang}`);
      await page.getByRole('button', { name: /Valider|Verify/ }).click();
      await signedInAs(page, userId, lang === 'en' ? 'Library' : 'Bibliothèque');
      const [pending] = await run.service.requests({ path: 'login' });
      const [check] = await run.service.requests({ path: toggle ? 'twofactor/recovery-codes/validate' : 'twofactor/validate' });
      assert.ok(pending && check);
      assert.deepEqual(check.body, toggle ? { code: kept } : { token: kept });
      assert.match(check.headers.authorization, /^Bearer .+/);
    });
  }

  it('goes back from the second factor to the filled-in form', async () => {
    await account({ twoFactor: true });
    const page = await openSignIn();
    await signIn(page);
    await page.locator('#two-factor-code').waitFor();
    await page.getByRole('button', { name: 'Retour' }).click();
    assert.equal(await page.locator('#login-email').inputValue(), 'ana@example.test');
  });

  it('opens the provider in the browser and accepts only the callback of that attempt', async () => {
    const userId = await account();
    await run.service.control({ social: { facebook: 'ana@example.test' } });
    const page = await openSignIn();
    // In serve mode the system's browser is this one: the address goes to window.open.
    await page.evaluate(() => {
      window.openedAddresses = [];
      window.open = (url) => void window.openedAddresses.push(String(url)) ?? null;
    });
    const opened = () => page.evaluate(() => window.openedAddresses);
    await page.getByRole('button', { name: 'Login with Facebook' }).click();
    await eventually(async () => (await opened()).length === 1);
    const url = new URL((await opened())[0]);
    assert.equal(`${url.origin}${url.pathname}`, 'https://www.facebook.com/v18.0/dialog/oauth');
    assert.equal(url.searchParams.get('redirect_uri'), `${run.standIn.url}site/login?provider=facebook`);
    const state = url.searchParams.get('state');
    assert.match(state, /^desktop-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);

    const deliver = (query) =>
      command(run.program, 'shell.event.emit', { event: 'oauth-callback', payload: `velkorainkarn://auth?${query}` });
    await deliver(`provider=facebook&code=c1&state=desktop-forged`);
    await page.waitForTimeout(800);
    assert.equal((await run.service.requests({ path: 'auth/facebook' })).length, 0, 'a foreign state is refused');
    assert.equal(await command(run.program, 'get_token'), null);

    await deliver(`provider=facebook&code=c1&state=${state}`);
    await signedInAs(page, userId);
    const [exchange] = await run.service.requests({ path: 'auth/facebook' });
    assert.deepEqual(exchange.body, { code: 'c1', state });
  });
});
