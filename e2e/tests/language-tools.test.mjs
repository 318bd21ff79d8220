// The language tools against the stand-in: the assistant's three costed
// tabs and the four reference panels of the right bar, in both languages.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { settle } from '../support/books.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { openServerChapter, rightPanel } from '../support/sorvane.mjs';

const run = useProgram();

async function searchIn(panel, field, text, action) {
  await panel.getByRole('textbox', { name: field }).fill(text);
  await panel.getByRole('button', { name: action }).click();
}

const names = {
  fr: {
    sorvane: 'Sorvane', dictionary: 'Dictionnaire', synonyms: 'Synonymes', conjugator: 'Conjugueur', temporin: 'Temporin', encyclopedia: 'Encyclopédie',
    smartDictionary: 'Dictionnaire intelligent', search: 'Rechercher', verb: 'Verbe', conjugate: 'Conjuguer', word: 'Entrez un mot...',
    synonymsField: 'Synonymes et antonymes', credits: (n) => `${n} crédits`,
  },
  en: {
    sorvane: 'Sorvane', dictionary: 'Dictionary', synonyms: 'Synonyms', conjugator: 'Conjugator', temporin: 'Temporin', encyclopedia: 'Encyclopedia',
    smartDictionary: 'Smart dictionary', search: 'Search', verb: 'Verb', conjugate: 'Conjugate', word: 'Enter a word...',
    synonymsField: 'Synonyms and antonyms', credits: (n) => `${n} crédits`,
  },
};

for (const lang of ['fr', 'en']) {
  const n = names[lang];
  describe(`language tools (${lang})`, () => {
    it('the assistant tabs answer with their cost', async () => {
      const { page } = await openServerChapter(run, { lang });
      const panel = await rightPanel(page, n.sorvane);

      await panel.getByRole('button', { name: n.dictionary, exact: true }).click();
      await saveScreenshot(page, `sorvane-dictionary-empty-${lang}`);
      await searchIn(panel, n.smartDictionary, 'plume', n.search);
      await panel.getByText("Tuyau garni de barbes qui couvre le corps des oiseaux.").waitFor();
      await page.getByText(n.credits(119)).waitFor();
      await settle(page);
      await saveScreenshot(page, `sorvane-dictionary-${lang}`);

      await panel.getByRole('button', { name: n.synonyms, exact: true }).click();
      await panel.locator('select').selectOption('antonymes');
      await panel.getByRole('textbox', { name: n.word }).fill('rapide');
      await panel.getByRole('textbox', { name: n.word }).press('Enter');
      await panel.getByText('lent', { exact: true }).waitFor();
      assert.equal(await panel.getByRole('heading', { name: lang === 'fr' ? 'Antonymes de "rapide"' : 'Antonyms for "rapide"' }).count(), 1);
      await settle(page);
      await saveScreenshot(page, `sorvane-synonyms-${lang}`);
      const [sent] = await run.service.requests({ path: 'sorvane/synonyms' });
      assert.deepEqual(sent.body, { word: 'rapide', type: 'antonymes' });

      await panel.getByRole('button', { name: n.conjugator, exact: true }).click();
      await searchIn(panel, n.verb, 'chanter', n.conjugate);
      await panel.getByText('chantons', { exact: true }).first().waitFor();
      assert.deepEqual(await panel.locator('[data-mood] > h4').allInnerTexts(), ['Infinitif', 'Indicatif', 'Subjonctif Présent', 'Impératif', 'Participe']);
      await page.getByText(n.credits(117)).waitFor();
      await settle(page);
      await saveScreenshot(page, `sorvane-conjugator-${lang}`);
    });

    it('the reference panels answer, and a word they do not know shows the service message', async () => {
      const { page } = await openServerChapter(run, { lang });
      let panel = await rightPanel(page, n.dictionary);
      await searchIn(panel, n.dictionary, 'plume', n.search);
      await panel.getByText('VERBE').waitFor();
      assert.deepEqual(await panel.locator('section h4').allInnerTexts(), ['NOM', 'VERBE', 'NOM']);
      await settle(page);
      await saveScreenshot(page, `dictionary-panel-${lang}`);
      await searchIn(panel, n.dictionary, 'zzz', n.search);
      await page.locator('[data-kind="error"]').getByText(lang === 'fr' ? 'Mot introuvable.' : 'Word not found.').waitFor();

      panel = await rightPanel(page, n.synonyms);
      await searchIn(panel, n.synonymsField, 'silence', n.search);
      await panel.getByText('calme, mutisme').waitFor();
      await panel.getByText(lang === 'fr' ? 'Aucun antonyme trouvé.' : 'No antonym found.').waitFor();
      await saveScreenshot(page, `synonyms-panel-${lang}`);

      panel = await rightPanel(page, n.temporin);
      await searchIn(panel, 'Temporin', 'aimer', n.conjugate);
      await panel.getByText("j'aime", { exact: true }).waitFor();
      await panel.getByText("qu'ils aimassent", { exact: true }).waitFor();
      await settle(page);
      await saveScreenshot(page, `temporin-panel-${lang}`);

      panel = await rightPanel(page, n.encyclopedia);
      await searchIn(panel, n.encyclopedia, 'phare', n.search);
      await panel.getByRole('button', { name: /Phare du bout du monde/ }).waitFor();
      await saveScreenshot(page, `encyclopedia-results-${lang}`);
      await panel.getByRole('button', { name: /^Phare Un phare/ }).click();
      await panel.getByRole('heading', { name: 'Histoire' }).waitFor();
      assert.deepEqual(await panel.locator('h4[data-level]').evaluateAll((all) => all.map((each) => [each.textContent, each.dataset.level])), [
        ['Histoire', '2'], ['Les gardiens', '3'], ['Vie au phare', '4'],
      ]);
      await settle(page);
      await saveScreenshot(page, `encyclopedia-article-${lang}`);
    });
  });
}
