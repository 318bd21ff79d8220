// Pictures of the first screens in both palettes, kept in e2e/artifacts/
// for a person to look at.
import { describe, it } from 'node:test';

import { returningUser } from '../support/commands.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';

const run = useProgram();

async function open(theme, path = '') {
  const page = await run.openPage('about:blank');
  await run.context.addCookies([{ name: 'theme', value: theme, url: run.program.origin }]);
  await page.goto(path === '' ? run.program.url : `${run.program.origin}${path}#key=${run.program.key}`);
  return page;
}

// Fonts and the entering animations settle before the picture.
async function settle(page) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(700);
}

describe('screens', () => {
  for (const theme of ['dark', 'light']) {
    it(`loading and home screens, ${theme}`, async () => {
      await returningUser(run, { pin: '2468' });
      await run.service.control({ rules: [{ path: 'user/infos', delayMs: 2500, times: 1 }] });
      const page = await open(theme);
      await page.getByText('Chargement en cours...').waitFor();
      await settle(page);
      await saveScreenshot(page, `loading-${theme}`);
      await page.getByRole('heading', { name: 'Bienvenue ana' }).waitFor();
      await settle(page);
      await saveScreenshot(page, `home-${theme}`);
    });

    it(`first sign-in with the PIN offered, ${theme}`, async () => {
      await returningUser(run);
      const page = await open(theme);
      await page.getByRole('dialog', { name: 'pin-setup' }).waitFor();
      await settle(page);
      await saveScreenshot(page, `pin-setup-${theme}`);
    });
  }

  it('sign-in window', async () => {
    const page = await open('light', '/login/login/');
    await page.getByRole('heading', { name: 'Connexion' }).waitFor();
    await settle(page);
    await saveScreenshot(page, 'sign-in');
  });
});
