// Creating an account with the e-mailed code and resetting a forgotten
// password, in the sign-in window; and the take-over gate before every page,
// which shows nothing else until the take-over answers.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { tracePage } from '../support/page-trace.mjs';

const run = useProgram();

async function open(path, lang) {
  const page = await run.openPage('about:blank');
  await page.setViewportSize({ width: 500, height: 900 }); // the sign-in window's size
  await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
  await page.goto(`${run.program.origin}${path}#key=${run.program.key}`);
  return page;
}

async function picture(page, name) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(400);
  await saveScreenshot(page, name);
}

describe('registration', () => {
  for (const lang of ['fr', 'en']) {
    it(`creates an account with the e-mailed code (${lang})`, async () => {
      const page = await open('/login/register', lang);
      const say = (fr, en) => (lang === 'fr' ? fr : en);
      await page.locator('#register-username').fill('bo');
      await page.locator('#register-email').fill('new@example.test');
      await page.locator('#register-password').fill('Encre-2025');
      await page.locator('#register-repeat').fill('Encre-2025');
      await picture(page, `register-step-one-${lang}`);
      await page.getByRole('button', { name: say('Continuer', 'Continue') }).click();
      await page.getByText(say("Le nom d'utilisateur doit contenir entre 3 et 50 caractères.", 'Username must be between 3 and 50 characters.')).last().waitFor();
      assert.equal((await run.service.requests({ path: 'register/pre' })).length, 0);

      await page.locator('#register-username').fill('bob');
      await page.getByRole('button', { name: say('Continuer', 'Continue') }).click();
      await page.locator('#register-code').waitFor();
      await picture(page, `register-step-two-${lang}`);
      await page.getByRole('button', { name: say('Retour', 'Back') }).click();
      assert.equal(await page.locator('#register-username').inputValue(), 'bob', 'going back keeps the fields');
      await page.getByRole('button', { name: say('Continuer', 'Continue') }).click();
      await page.locator('#register-code').fill('246810');
      await page.getByRole('button', { name: say('Vérifier', 'Verify') }).click();
      await page.getByRole('button', { name: say('Commencer', 'Get started') }).waitFor();
      await picture(page, `register-done-${lang}`);

      const pre = await run.service.requests({ path: 'register/pre' });
      assert.equal(pre.length, 2, 'going on again sends the details again');
      assert.deepEqual(pre[1].body, { username: 'bob', email: 'new@example.test', password: 'Encre-2025', retypePass: 'Encre-2025' });
      const [verify] = await run.service.requests({ path: 'register/verify-code' });
      assert.deepEqual(verify.body, { verifyCode: '246810', email: 'new@example.test' });

      await page.getByRole('button', { name: say('Commencer', 'Get started') }).click();
      await page.locator('#login-email').waitFor();
    });
  }
});

describe('the sign-in pages', () => {
  it('fit the first registration step in an 800-pixel-high window', async () => {
    const page = await open('/login/register', 'fr');
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.locator('#register-repeat').waitFor();
    await page.evaluate(() => document.fonts.ready);
    const { scroll, height } = await page.evaluate(() => ({ scroll: document.scrollingElement.scrollHeight, height: window.innerHeight }));
    assert.ok(scroll <= height, `the page is ${scroll} px high in a ${height} px window`);
    await picture(page, 'register-step-one-800');
  });

  it('move between one another inside the page, without loading it again', async () => {
    const page = await open('/login/login', 'fr');
    // The first load's take-over ends before the form shows: only later calls count.
    await page.locator('#login-email').waitFor();
    const trace = tracePage(page, run.standIn.url);
    await page.evaluate(() => { window.sameDocument = true; });
    await page.getByRole('link', { name: 'Inscription' }).click();
    await page.locator('#register-username').waitFor();
    await page.getByRole('button', { name: 'Retour à la connexion' }).click();
    await page.locator('#login-email').waitFor();
    await page.getByRole('link', { name: 'Mot de passe oublié ?' }).click();
    await page.waitForURL('**/login/reset-password');
    assert.equal(await page.evaluate(() => window.sameDocument), true, 'the document was loaded again');
    assert.deepEqual(trace.filter((step) => step === 'auto_migrate_electron'), [], 'the take-over ran again');
  });
});

describe('password reset', () => {
  for (const lang of ['fr', 'en']) {
    it(`sets a new password after the e-mailed code (${lang})`, async () => {
      const page = await open('/login/reset-password', lang);
      const say = (fr, en) => (lang === 'fr' ? fr : en);
      await page.locator('#reset-email').fill('ana-example.test');
      await page.getByRole('button', { name: say("Vérifier l'e-mail", 'Verify email') }).click();
      await page.getByText(say("Le format de l'adresse e-mail est invalide.", 'The email address format is invalid.')).waitFor();
      await picture(page, `reset-step-one-${lang}`);
      await page.locator('#reset-email').fill('ana@example.test');
      await page.getByRole('button', { name: say("Vérifier l'e-mail", 'Verify email') }).click();
      await page.locator('#reset-code').fill('246810');
      await page.getByRole('button', { name: say('Confirmer le code', 'Confirm code') }).click();
      await page.locator('#reset-new-password').waitFor();
      assert.equal(await page.locator('#reset-code').isDisabled(), true, 'the confirmed code is locked');
      await page.locator('#reset-new-password').fill('Nouvelle-Plume');
      await picture(page, `reset-step-two-${lang}`);
      await page.getByRole('button', { name: say('Changer le mot de passe', 'Change password') }).click();
      await page.getByText(say('Votre mot de passe a été réinitialisé avec succès !', 'Your password has been reset successfully!')).waitFor();
      await picture(page, `reset-done-${lang}`);
      const [reset] = await run.service.requests({ path: 'password/reset' });
      assert.deepEqual(reset.body, { email: 'ana@example.test', newPassword: 'Nouvelle-Plume', code: '246810' });
      for (const call of await run.service.requests()) assert.equal(call.headers.authorization, undefined, `${call.path} is public`);
    });
  }
});

describe('take-over gate', () => {
  for (const path of ['/', '/login/login/', '/login/register']) {
    it(`asks for the take-over before anything else on ${path}`, async () => {
      const page = await run.openPage('about:blank');
      const steps = tracePage(page, run.standIn.url);
      await page.goto(`${run.program.origin}${path}#key=${run.program.key}`);
      await page.getByRole('heading').first().waitFor();
      assert.equal(steps[0], 'auto_migrate_electron');
    });
  }

  for (const { lang, migrating, signIn } of [
    { lang: 'fr', migrating: 'Migration des données en cours...', signIn: 'Connexion' },
    { lang: 'en', migrating: 'Migrating your data...', signIn: 'Login' },
  ]) {
    it(`shows only the gate while the take-over runs (${lang})`, async () => {
      const page = await run.openPage('about:blank');
      const steps = tracePage(page, run.standIn.url);
      // The program's answer is held back, so the gate stays in its waiting phase.
      let release;
      const held = new Promise((resolve) => (release = resolve));
      await page.route('**/ipc/auto_migrate_electron', async (route) => {
        await held;
        await route.continue();
      });
      await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
      await page.goto(run.program.url);
      await page.getByRole('status').getByText(migrating).waitFor();
      await picture(page, `migration-pending-${lang}`);
      assert.deepEqual(steps, ['auto_migrate_electron'], 'nothing else is asked before the take-over answers');
      assert.equal(await page.getByRole('heading').count(), 0);
      release();
      await page.getByRole('heading', { name: signIn }).waitFor();
    });
  }
});
