// Pictures of the first screens in both palettes, the loading and home
// screens in both languages too, kept in e2e/artifacts/ for a person to
// look at.
import { describe, it } from 'node:test';

import { returningUser } from '../support/commands.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';

const run = useProgram();

// Without a lang cookie the page speaks French.
async function open(theme, path = '', lang) {
  const page = await run.openPage('about:blank');
  const cookies = Object.entries({ theme, lang }).filter(([, value]) => value !== undefined);
  await run.context.addCookies(cookies.map(([name, value]) => ({ name, value, url: run.program.origin })));
  await page.goto(path === '' ? run.program.url : `${run.program.origin}${path}#key=${run.program.key}`);
  return page;
}

// Fonts and the entering animations settle before the picture.
async function settle(page) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(700);
}

const texts = {
  fr: { loading: 'Chargement en cours...', welcome: 'Bibliothèque' },
  en: { loading: 'Loading...', welcome: 'Library' },
};

describe('screens', () => {
  for (const theme of ['dark', 'light']) {
    for (const lang of ['fr', 'en']) {
      it(`loading and home screens, ${theme}, ${lang}`, async () => {
        await returningUser(run, { pin: '2468' });
        // the loading screen stays while the service's answer is held
        await run.service.control({ rules: [{ path: 'user/infos', hold: true, times: 1 }] });
        const page = await open(theme, '', lang);
        await page.getByText(texts[lang].loading).waitFor();
        await settle(page);
        await saveScreenshot(page, `loading-${theme}-${lang}`);
        await run.service.release();
        await page.getByRole('heading', { name: texts[lang].welcome }).waitFor();
        await settle(page);
        await saveScreenshot(page, `home-${theme}-${lang}`);
      });
    }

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
