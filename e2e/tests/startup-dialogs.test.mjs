// The dialogs after a start, one at a time: the terms when the service asks
// for them, the running version's changelog once, and the home tour until
// it is recorded.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command, returningUser } from '../support/commands.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

async function openMain(lang = 'fr') {
  const page = await run.openPage('about:blank');
  await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
  await page.goto(run.program.url);
  return page;
}

async function picture(page, name) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(600);
  await saveScreenshot(page, name);
}

const changelog = {
  version: '0.11.1',
  title: 'Des chapitres plus sûrs',
  summary: 'Cette version renforce la synchronisation.',
  items: Array.from({ length: 12 }, (_, index) => ({
    type: ['feature', 'improvement', 'fix', 'security', 'removal'][index % 5],
    title: `Changement ${index + 1}`,
  })),
};

describe('start-up dialogs', () => {
  it('asks for the terms and records their acceptance with the current version', async () => {
    await returningUser(run, { pin: '2468', account: { termsAccepted: false } });
    await run.service.control({ settings: { termsVersion: '2026-03' } });
    const page = await openMain();
    const terms = page.getByRole('dialog', { name: 'terms' });
    await terms.waitFor();
    await picture(page, 'terms-fr');
    await page.getByRole('button', { name: "J'accepte les termes" }).click();
    await terms.waitFor({ state: 'detached' });
    const [accept] = await run.service.requests({ path: 'user/terms/accept' });
    assert.deepEqual(accept.body, { version: '2026-03' });
  });

  it('signs out and opens the sign-in window when the terms are refused', async () => {
    await returningUser(run, { pin: '2468', account: { termsAccepted: false } });
    const page = await openMain('en');
    await page.getByRole('dialog', { name: 'terms' }).waitFor();
    await picture(page, 'terms-en');
    await page.getByRole('button', { name: 'Decline and exit' }).click();
    await page.getByRole('heading', { name: 'Login' }).waitFor();
    assert.equal(await command(run.program, 'get_token'), null);
  });

  for (const { lang, later, welcome } of [
    { lang: 'fr', later: 'Plus tard', welcome: 'Bibliothèque' },
    { lang: 'en', later: 'Later', welcome: 'Library' },
  ]) {
    it(`shows the running version's changelog once, with its first eight items (${lang})`, async () => {
      await returningUser(run, { pin: '2468' });
      await run.service.control({ settings: { changelog } });
      const page = await openMain(lang);
      const dialog = page.getByRole('dialog', { name: 'changelog' });
      await dialog.waitFor();
      assert.equal(await dialog.locator('li').count(), 8);
      await picture(page, `changelog-${lang}`);
      await page.getByRole('button', { name: later }).click();
      await dialog.waitFor({ state: 'detached' });
      assert.equal(await page.evaluate(() => localStorage.getItem('changelog_seen_version')), '0.11.1');

      await page.reload();
      await page.getByRole('heading', { name: welcome }).waitFor();
      await eventually(async () => (await run.service.requests({ path: 'changelog/latest' })).length === 2);
      await page.waitForTimeout(500);
      assert.equal(await dialog.count(), 0, 'a closed changelog is not shown again');
    });
  }

  it('leaves out a changelog of another version', async () => {
    await returningUser(run, { pin: '2468' });
    await run.service.control({ settings: { changelog: { ...changelog, version: '0.12.0' } } });
    const page = await openMain();
    await eventually(async () => (await run.service.requests({ path: 'changelog/latest' })).length === 1);
    await page.waitForTimeout(500);
    assert.equal(await page.getByRole('dialog', { name: 'changelog' }).count(), 0);
    assert.equal(await page.evaluate(() => localStorage.getItem('changelog_seen_version')), null);
  });

  it('leads through the home tour and records it', async () => {
    await returningUser(run, { pin: '2468', account: { guideTour: [] } });
    const page = await openMain('en');
    const card = page.getByRole('dialog', { name: 'guided-tour' });
    await card.getByText('Étape 1 sur 4').waitFor();
    await picture(page, 'home-tour-en');
    for (let step = 0; step < 3; step++) {
      await card.getByRole('button', { name: 'Continuer →' }).click();
      await card.getByText(`Étape ${step + 2} sur 4`).waitFor();
    }
    await card.getByRole('button', { name: '🎉 Terminer' }).click();
    await card.waitFor({ state: 'detached' });
    const [log] = await run.service.requests({ path: 'logs/tour' });
    assert.deepEqual(log.body, { plateforme: 'macos', tour: 'home-basic' });
    assert.equal(await page.evaluate(() => localStorage.getItem('guide-tour-home-basic')), 'true');
  });

  it('leads through the home tour offline after the PIN, records it on this machine only, and not again', async () => {
    const user = await returningUser(run, { pin: '2468', account: { guideTour: [] } });
    await command(run.program, 'sync_user', { data: { userId: user.id, username: 'ana', email: user.email } });
    await run.service.control({ rules: [{ path: 'user/infos', drop: true }] });
    const page = await openMain();
    const unlock = async () => {
      const pin = page.getByRole('dialog', { name: 'pin-verify' });
      await pin.waitFor();
      await page.getByPlaceholder('Code PIN').fill('2468');
      await page.keyboard.press('Enter');
      await pin.waitFor({ state: 'detached' });
    };
    await unlock();

    const card = page.getByRole('dialog', { name: 'guided-tour' });
    await card.getByText('Étape 1 sur 4').waitFor();
    await card.getByRole('heading', { name: 'Bienvenue ana' }).waitFor();
    await picture(page, 'home-tour-fr');
    await page.evaluate(() => {
      window.tourDone = 0;
      window.addEventListener('guide-tour-home-basic-done', () => (window.tourDone += 1));
    });
    for (let step = 0; step < 3; step++) {
      await card.getByRole('button', { name: 'Continuer →' }).click();
      await card.getByText(`Étape ${step + 2} sur 4`).waitFor();
    }
    await card.getByRole('button', { name: '🎉 Terminer' }).click();
    await card.waitFor({ state: 'detached' });
    assert.equal(await page.evaluate(() => localStorage.getItem('guide-tour-home-basic')), 'true');
    assert.equal(await page.evaluate(() => window.tourDone), 1);
    assert.deepEqual(await run.service.requests({ path: 'logs/tour' }), [], 'nothing is sent offline');

    await page.reload();
    await unlock();
    await page.getByRole('heading', { name: 'Bibliothèque' }).waitFor();
    await page.waitForTimeout(1500);
    assert.equal(await card.count(), 0, 'a tour finished offline is not shown at the next offline start');
  });
});
