// The offline PIN from both sides: chosen after a sign-in, then opening the
// local data at a start without the web service or from the sign-in
// window's offline page, and the lock-out after repeated wrong PINs.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command, returningUser } from '../support/commands.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { eventually, tracePage } from '../support/page-trace.mjs';

const run = useProgram();

async function openMain(lang = 'fr') {
  const page = await run.openPage('about:blank');
  await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
  await page.goto(run.program.url);
  return page;
}

// Fonts and the entering animations settle before the picture.
async function picture(page, name) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(500);
  await saveScreenshot(page, name);
}

// What each language shows of the PIN dialogs.
const texts = {
  fr: {
    setUp: 'Configurer le PIN',
    mismatch: 'Les codes PIN ne correspondent pas.',
    placeholder: 'Code PIN',
    unlock: 'Déverrouiller',
    remaining: /Tentatives restantes/,
    attempts: (count) => `Tentatives restantes : ${count}`,
    locked: 'Trop de tentatives. Veuillez vous reconnecter en ligne.',
    welcome: 'Bibliothèque',
    backToOnline: 'Retour en ligne',
  },
  en: {
    setUp: 'Set up PIN',
    mismatch: 'PINs do not match.',
    placeholder: 'PIN code',
    unlock: 'Unlock',
    remaining: /Attempts remaining/,
    attempts: (count) => `Attempts remaining: ${count}`,
    locked: 'Too many attempts. Please sign in online.',
    welcome: 'Library',
    backToOnline: 'Back online',
  },
};

describe('offline PIN', () => {
  for (const lang of ['en', 'fr']) {
    const say = texts[lang];

    it(`is chosen after the sign-in and turns the offline mode on (${lang})`, async () => {
      await returningUser(run);
      const page = await run.openPage('about:blank');
      const steps = tracePage(page, run.standIn.url);
      await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
      await page.goto(run.program.url);
      const dialog = page.getByRole('dialog', { name: 'pin-setup' });
      await dialog.waitFor();
      await picture(page, `pin-setup-${lang}`);
      await page.locator('#pin-setup-pin').pressSequentially('12ab34');
      assert.equal(await page.locator('#pin-setup-pin').inputValue(), '1234');
      await page.locator('#pin-setup-confirm').fill('1235');
      await page.getByRole('button', { name: say.setUp }).click();
      await dialog.getByText(say.mismatch).waitFor();
      await picture(page, `pin-setup-mismatch-${lang}`);
      await page.locator('#pin-setup-confirm').fill('1234');
      await page.getByRole('button', { name: say.setUp }).click();
      await dialog.waitFor({ state: 'detached' });
      assert.equal((await command(run.program, 'offline_mode_get')).hasPin, true);
      assert.deepEqual(steps.filter((step) => step.startsWith('offline_pin') || step === 'offline_mode_set'), ['offline_pin_set', 'offline_mode_set']);
    });

    it(`opens the local data with the PIN when the web service cannot be reached (${lang})`, async () => {
      const user = await returningUser(run, { pin: '2468' });
      // An earlier online start kept the account's record on this machine.
      await command(run.program, 'sync_user', { data: { userId: user.id, username: 'ana', email: user.email } });
      await run.service.control({ rules: [{ path: 'user/infos', drop: true }] });
      const page = await openMain(lang);
      const dialog = page.getByRole('dialog', { name: 'pin-verify' });
      await dialog.waitFor();
      await picture(page, `pin-verify-${lang}`);
      // The unlock on its own row, the two ways out side by side under it,
      // each row filling the card's width.
      const boxes = await dialog.locator('button:not([aria-label])').evaluateAll((buttons) =>
        buttons.filter((b) => b.textContent.trim() !== '').map((b) => {
          const box = b.getBoundingClientRect();
          return { top: Math.round(box.top), left: Math.round(box.left), right: Math.round(box.right) };
        }));
      assert.equal(boxes.length, 3, JSON.stringify(boxes));
      const [unlock, cancel, logout] = boxes;
      assert.ok(unlock.top < cancel.top && cancel.top === logout.top, JSON.stringify(boxes));
      assert.ok(unlock.left === cancel.left && unlock.right === logout.right, JSON.stringify(boxes));
      await page.getByPlaceholder(say.placeholder).fill('2468');
      await page.keyboard.press('Enter');
      await dialog.waitFor({ state: 'detached' });
      assert.equal((await command(run.program, 'get_user_info')).id, user.id);
      await page.getByRole('heading', { name: say.welcome }).waitFor();
    });

    it(`locks the dialog after three wrong PINs (${lang})`, async () => {
      await returningUser(run, { pin: '2468' });
      await run.service.control({ rules: [{ path: 'user/infos', drop: true }] });
      const page = await openMain(lang);
      await page.getByRole('dialog', { name: 'pin-verify' }).waitFor();
      const field = page.getByPlaceholder(say.placeholder);
      const remaining = [];
      for (let attempt = 0; attempt < 3; attempt++) {
        await field.fill('1111');
        await page.getByRole('button', { name: say.unlock }).click();
        await eventually(async () => (await field.inputValue()) === '' && !(await field.isDisabled()) === (attempt < 2));
        // After the third the count gives way to the lock-out text.
        if (attempt < 2) remaining.push(await page.getByText(say.remaining).textContent());
      }
      await page.getByText(say.locked).waitFor();
      assert.deepEqual(remaining, [say.attempts(2), say.attempts(1)]);
      assert.equal(await page.getByRole('button', { name: say.unlock }).isDisabled(), true);
      await picture(page, `pin-verify-locked-${lang}`);
    });

    it(`opens the last user's local data from the sign-in window's offline page (${lang})`, async () => {
      const user = await returningUser(run, { pin: '2468' });
      await command(run.program, 'sync_user', { data: { userId: user.id, username: 'ana', email: user.email } });
      const page = await run.openPage('about:blank');
      await page.setViewportSize({ width: 500, height: 900 }); // the sign-in window's size
      const steps = tracePage(page, run.standIn.url);
      await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
      await page.goto(`${run.program.origin}/login/offline#key=${run.program.key}`);
      await page.getByRole('dialog', { name: 'pin-verify' }).waitFor();
      await picture(page, `offline-sign-in-${lang}`);
      // The page's own way back stays visible and takes clicks beside the card.
      await page.getByRole('button', { name: say.backToOnline }).click({ trial: true });
      await page.getByPlaceholder(say.placeholder).fill('2468');
      await page.keyboard.press('Enter');
      // The sign-in window closes: the tab goes back to the main window.
      await page.waitForURL((url) => url.pathname === '/');
      const unlocked = steps.slice(steps.indexOf('offline_pin_verify'));
      assert.deepEqual(unlocked.slice(0, 3), ['offline_pin_verify', 'get_user_encryption_key', 'db_initialize']);
      assert.equal((await command(run.program, 'get_user_info')).id, user.id);
    });
  }
});
