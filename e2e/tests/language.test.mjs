import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { returningUser } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';

const run = useProgram();

async function openWithCookies(cookies, path = '') {
  const page = await run.openPage('about:blank');
  await run.context.addCookies(cookies.map(([name, value]) => ({ name, value, url: run.program.origin })));
  await page.goto(path === '' ? run.program.url : `${run.program.origin}${path}#key=${run.program.key}`);
  return page;
}

describe('language', () => {
  const cases = [
    { cookie: [], heading: 'Bibliothèque', lang: 'fr' },
    { cookie: [['lang', 'en']], heading: 'Library', lang: 'en' },
    { cookie: [['lang', 'de']], heading: 'Bibliothèque', lang: 'fr' },
  ];
  for (const { cookie, heading, lang } of cases) {
    it(`shows the main window in ${lang} with the lang cookie ${JSON.stringify(cookie)} and asks the service in it`, async () => {
      await returningUser(run);
      await run.service.clearLog();
      const page = await openWithCookies(cookie);
      await page.getByRole('heading', { name: heading }).waitFor();
      const calls = await run.service.requests();
      assert.ok(calls.length >= 2);
      for (const call of calls) assert.equal(call.query.lang, lang, `${call.path} in ${lang}`);
    });
  }

  it('takes any lang cookie in the sign-in window', async () => {
    const page = await openWithCookies([['lang', 'en']], '/login/login/');
    await page.getByRole('heading', { name: 'Login' }).waitFor();
  });
});
