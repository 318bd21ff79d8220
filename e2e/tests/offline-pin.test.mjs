// The offline PIN from both sides: chosen after a sign-in, then opening the
// local data at a start without the web service, and the lock-out after
// repeated wrong PINs.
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

describe('offline PIN', () => {
  it('is chosen after the sign-in and turns the offline mode on', async () => {
    await returningUser(run);
    const page = await run.openPage('about:blank');
    const steps = tracePage(page, run.standIn.url);
    await run.context.addCookies([{ name: 'lang', value: 'en', url: run.program.origin }]);
    await page.goto(run.program.url);
    const dialog = page.getByRole('dialog', { name: 'pin-setup' });
    await dialog.waitFor();
    await page.locator('#pin-setup-pin').pressSequentially('12ab34');
    assert.equal(await page.locator('#pin-setup-pin').inputValue(), '1234');
    await page.locator('#pin-setup-confirm').fill('1235');
    await page.getByRole('button', { name: 'Set up PIN' }).click();
    await dialog.getByText('PINs do not match.').waitFor();
    await picture(page, 'pin-setup-mismatch-en');
    await page.locator('#pin-setup-confirm').fill('1234');
    await page.getByRole('button', { name: 'Set up PIN' }).click();
    await dialog.waitFor({ state: 'detached' });
    assert.equal((await command(run.program, 'offline_mode_get')).hasPin, true);
    assert.deepEqual(steps.filter((step) => step.startsWith('offline_pin') || step === 'offline_mode_set'), ['offline_pin_set', 'offline_mode_set']);
  });

  it('opens the local data with the PIN when the web service cannot be reached', async () => {
    const user = await returningUser(run, { pin: '2468' });
    // An earlier online start kept the account's record on this machine.
    await command(run.program, 'sync_user', { data: { userId: user.id, username: 'ana', email: user.email } });
    await run.service.control({ rules: [{ path: 'user/infos', drop: true }] });
    const page = await openMain();
    const dialog = page.getByRole('dialog', { name: 'pin-verify' });
    await dialog.waitFor();
    await picture(page, 'pin-verify-fr');
    await page.getByPlaceholder('Code PIN').fill('2468');
    await page.keyboard.press('Enter');
    await dialog.waitFor({ state: 'detached', timeout: 20_000 });
    assert.equal((await command(run.program, 'get_user_info')).id, user.id);
    await page.getByRole('heading', { name: 'Bienvenue ana' }).waitFor();
  });

  it('locks the dialog after three wrong PINs', async () => {
    await returningUser(run, { pin: '2468' });
    await run.service.control({ rules: [{ path: 'user/infos', drop: true }] });
    const page = await openMain('en');
    await page.getByRole('dialog', { name: 'pin-verify' }).waitFor();
    const field = page.getByPlaceholder('PIN code');
    const remaining = [];
    for (let attempt = 0; attempt < 3; attempt++) {
      await field.fill('1111');
      await page.getByRole('button', { name: 'Unlock' }).click();
      await eventually(async () => (await field.inputValue()) === '' && !(await field.isDisabled()) === (attempt < 2));
      remaining.push(await page.getByText(/Attempts remaining/).textContent().catch(() => null));
    }
    await page.getByText('Too many attempts. Please sign in online.').waitFor();
    assert.deepEqual(remaining.slice(0, 2), ['Attempts remaining: 2', 'Attempts remaining: 1']);
    assert.equal(await page.getByRole('button', { name: 'Unlock' }).isDisabled(), true);
    await picture(page, 'pin-verify-locked-en');
  });
});
