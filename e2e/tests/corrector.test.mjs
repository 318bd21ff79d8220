// The corrector on version 3 against the stand-in's checker: the errors
// underlined with their badges, the list, a click selecting the range, only
// the changed paragraph sent again; the previous version inserted.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { editorOf, settle } from '../support/books.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';
import { openServerChapter, saved } from '../support/sorvane.mjs';

const run = useProgram();
const chooseVersion = (page, version) => page.locator('select', { has: page.locator('option[value="5"]') }).selectOption(String(version));
const checks = async () => (await run.service.requests({ path: 'corrector/check' })).map((request) => request.body.text);
const textOf = (node) => (node.text ?? '') + (node.content ?? []).map(textOf).join('');

for (const lang of ['fr', 'en']) {
  describe(`corrector (${lang})`, () => {
    it('underlines the errors of version 3, lists them, and a click selects the range', async () => {
      const { page } = await openServerChapter(run, {
        lang,
        versions: { 2: saved('Le brouillon.'), 3: saved('Tout va bien.', 'Il dit sa va , puis erreurr.', 'Fin.') },
      });
      await chooseVersion(page, 3);
      const panel = page.getByTestId('corrector-panel');
      await panel.waitFor();
      const editor = editorOf(page);
      await eventually(async () => (await editor.locator('.correction-underline').count()) === 3);
      assert.deepEqual(await editor.locator('.correction-badge').allInnerTexts(), ['G', 'P', 'O']);
      assert.deepEqual(await checks(), ['Tout va bien.\nIl dit sa va , puis erreurr.\nFin.']);
      const rows = panel.locator('button[data-code]');
      assert.deepEqual(await rows.evaluateAll((all) => all.map((row) => row.dataset.code)), ['G', 'P', 'O']);
      await panel.getByText(lang === 'fr' ? 'Mot absent du dictionnaire.' : 'Word not found in the dictionary.').waitFor();
      await settle(page);
      await saveScreenshot(page, `corrector-${lang}`);

      await rows.nth(2).click();
      assert.equal(await page.evaluate(() => window.getSelection()?.toString()), 'erreurr');

      // typing in the third paragraph sends it alone; its error comes back as paragraph 3
      await editor.getByText('Fin.').click();
      await page.keyboard.press('End');
      await page.keyboard.type(' et les homme');
      // the checks overlap, so they reach the service in any order
      let sent = [];
      await eventually(async () => (sent = await checks()).includes('Fin. et les homme'), { describe: () => JSON.stringify(sent) });
      assert.ok(sent.slice(1).every((text) => text.startsWith('Fin.') && !text.includes('\n')), JSON.stringify(sent));
      await eventually(async () => (await rows.count()) === 4);
      assert.equal(await rows.nth(3).getAttribute('data-code'), 'G');
      await rows.nth(3).click();
      assert.equal(await page.evaluate(() => window.getSelection()?.toString()), 'les homme');
    });
  });
}

describe('corrector panel', () => {
  it('inserts the previous version after the text, and version 2 clears the marks', async () => {
    const { chapter, page } = await openServerChapter(run, { versions: { 2: saved('Ancien texte.'), 3: saved('sa va') } });
    await chooseVersion(page, 3);
    const panel = page.getByTestId('corrector-panel');
    await eventually(async () => (await editorOf(page).locator('.correction-underline').count()) === 1);
    await panel.getByRole('button', { name: 'Insérer le texte' }).click();
    await editorOf(page).getByText('Ancien texte.').waitFor();
    await page.keyboard.press('Control+s');
    await page.getByText('Enregistré avec succès').first().waitFor();
    assert.deepEqual(chapter.versions.get(3).content.content.map(textOf), ['sa va', '', 'Ancien texte.']);

    await chooseVersion(page, 2);
    await panel.waitFor({ state: 'detached' });
    assert.equal(await editorOf(page).locator('.correction-underline').count(), 0);
  });
});
