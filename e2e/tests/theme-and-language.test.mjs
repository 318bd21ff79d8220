// The palette and the language chosen in the top bar are kept in cookies
// and hold at the next start of the program.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { returningUser } from '../support/commands.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { startProgram } from '../support/program.mjs';

const run = useProgram();

describe('theme and language', () => {
  it('keeps the light palette and English across a restart', async () => {
    await returningUser(run, { pin: '2468' });
    const page = await run.openPage();
    await page.getByRole('heading', { name: 'Bibliothèque' }).waitFor();
    assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'dark');

    await page.getByRole('button', { name: 'Passer au mode clair' }).click();
    await page.getByRole('button', { name: 'EN', exact: true }).click();
    await page.getByRole('heading', { name: 'Library' }).waitFor();
    const cookies = Object.fromEntries((await run.context.cookies()).map((cookie) => [cookie.name, cookie]));
    assert.equal(cookies.theme.value, 'light');
    assert.equal(cookies.lang.value, 'en');
    assert.equal(cookies.lang.sameSite, 'Strict');
    assert.ok(cookies.lang.expires * 1000 > Date.now() + 364 * 24 * 3600 * 1000, 'kept for a year');

    await run.program.stop();
    run.program = await startProgram({ dataDir: run.dataDir, apiUrl: run.standIn.url, webUrl: `${run.standIn.url}site/` });
    await page.goto(run.program.url);
    await page.getByRole('heading', { name: 'Library' }).waitFor();
    assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'light');
    await page.getByRole('button', { name: 'Switch to dark mode' }).waitFor();
    await page.evaluate(() => document.fonts.ready);
    await saveScreenshot(page, 'top-bar-light-en');
  });
});
