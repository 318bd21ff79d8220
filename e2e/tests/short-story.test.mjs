// The short story generator from the add-work dialog against the stand-in:
// a beginner's choices through the four steps, the story streamed into the
// result and saved; pictures of each step in both languages. The AI
// settings page of the book settings keeps its two tabs.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { settle } from '../support/books.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';
import { libraryShown, libraryUser, openMain, toursDone } from '../support/library.mjs';

const run = useProgram();
const words = {
  fr: { add: 'Ajouter une œuvre', option: /^Générer une nouvelle littéraire/, title: "Générateur d'histoires courtes", preset: 'Type prédéfini', next: 'Suivant', generate: "Générer l'histoire", save: 'Enregistrer', tense: 'Temps du récit', person: 'Personne narrative', dialogue: 'Type de dialogues', tone: 'Ton' },
  en: { add: 'Add a work', option: /^Generate a short story/, title: 'Short Story Generator', preset: 'Preset Type', next: 'Next', generate: 'Generate Story', save: 'Save', tense: 'Narrative Tense', person: 'Narrative Person', dialogue: 'Dialogue Type', tone: 'Tone' },
};
const textOf = (node) => (node.text ?? '') + (node.content ?? []).map(textOf).join('');

for (const lang of ['fr', 'en']) {
  const w = words[lang];
  describe(`short story generator (${lang})`, () => {
    it('takes a beginner through the four steps, streams the story and saves it', async () => {
      await libraryUser(run, { guideTour: toursDone });
      await run.service.control({ users: [{ email: 'ana@example.test', writingLevel: 1 }] });
      const page = await openMain(run, { lang });
      await libraryShown(page, lang);
      await page.getByRole('button', { name: w.add }).click();
      await page.getByRole('button', { name: w.option }).click();
      const dialog = page.getByRole('dialog', { name: w.title });

      const presets = dialog.getByRole('combobox', { name: w.preset });
      await presets.waitFor();
      assert.equal(await presets.locator('option').count(), 6);
      await presets.selectOption('10');
      await settle(page);
      await saveScreenshot(page, `short-story-step1-${lang}`);
      await dialog.getByRole('button', { name: w.next }).click();
      assert.deepEqual(
        [await dialog.getByRole('combobox', { name: w.tense }).inputValue(), await dialog.getByRole('combobox', { name: w.person }).inputValue(), await dialog.getByRole('combobox', { name: w.dialogue }).inputValue()],
        ['1', '3', '1'],
      );
      await saveScreenshot(page, `short-story-step2-${lang}`);
      await dialog.getByRole('button', { name: w.next }).click();
      assert.equal(await dialog.getByRole('textbox', { name: w.tone, exact: true }).inputValue(), 'Amour interdit, passion à travers les âges');
      await saveScreenshot(page, `short-story-step3-${lang}`);
      await dialog.getByRole('button', { name: w.generate }).click();

      await dialog.getByRole('heading', { name: 'Le phare des brumes' }).waitFor();
      const result = dialog.getByTestId('story-result');
      assert.deepEqual(await result.locator('p').allInnerTexts(), [
        'Au bout de la jetée, le phare clignait comme un œil fatigué.',
        "Marin l'homme-orchestre chante chaque soir pour les bateaux perdus.",
        'Une nuit, personne ne répondit à son chant.',
      ]);
      await dialog.getByTestId('story-words').getByText(/^31 /).waitFor();
      assert.equal(await dialog.getByTestId('story-progress').evaluate((bar) => bar.style.width), '100%');
      await settle(page);
      await saveScreenshot(page, `short-story-step4-${lang}`);
      const [sent] = await run.service.requests({ path: 'sorvane/generate/short' });
      assert.deepEqual(sent.body, {
        authorLevel: '1', tone: 'Amour interdit, passion à travers les âges', atmosphere: 'Châteaux majestueux, bals somptueux', verbTense: '1', person: '3',
        characters: '', language: '0', dialogueType: '1', directives: '', wordsCount: 500, useExplicit: false, useSmart: false,
      });

      await dialog.getByRole('button', { name: w.save, exact: true }).click();
      await dialog.waitFor({ state: 'detached' });
      const [story] = run.standIn.store.ai.stories;
      assert.deepEqual([story.title, story.wordCount, story.authorLevel, story.content.content.length], ['Le phare des brumes', 31, '1', 3]);
      assert.equal(textOf(story.content.content[1]), "Marin l'homme-orchestre chante chaque soir pour les bateaux perdus.");
    });
  });
}

describe('AI settings page', () => {
  it("keeps the ghost writer's directive and the book's AI guideline", async () => {
    await libraryUser(run);
    const { books } = await run.service.seedLibrary({ books: [{ title: 'Les Marées' }] });
    const page = await openMain(run);
    await libraryShown(page);
    await page.getByRole('button', { name: 'Les Marées', exact: true }).click();
    await page.waitForURL('**/book/*');
    await page.getByRole('button', { name: 'Paramètres du livre' }).click();
    const settings = page.getByRole('dialog', { name: 'Paramètres du livre' });
    await settings.getByRole('button', { name: 'Sorvane (IA)', exact: true }).click();
    const page_ = settings.getByTestId('sorvane-setting');
    await page_.waitFor();
    await page_.getByRole('textbox', { name: 'Prompt avance pour Ghost Writer' }).fill('Toujours au présent');
    await settings.getByRole('button', { name: 'Enregistrer', exact: true }).click();
    await page.getByText('Parametres Sorvane sauvegardes avec succes.').waitFor();
    assert.deepEqual(run.standIn.store.ai.settings.get(books[0].bookId), { advancedPrompt: 'Toujours au présent' });

    run.standIn.store.ai.guidelines.set(books[0].bookId, { globalResume: 'Un phare.', verbeTense: 2 });
    await page_.getByRole('tab', { name: 'Ligne directrice' }).click();
    const summary = page_.getByRole('textbox', { name: "Résumé de l'intrigue" });
    // the guideline is read when its tab is chosen, numbers shown as text
    await eventually(async () => (await summary.inputValue()) === 'Un phare.');
    assert.equal(await page_.getByRole('combobox', { name: 'Temps des verbes' }).inputValue(), '2');
    await summary.fill('Un phare, une lettre.');
    await page_.getByRole('combobox', { name: 'Temps des verbes' }).selectOption('4');
    await saveScreenshot(page, 'sorvane-setting-guideline-fr');
    await settings.getByRole('button', { name: 'Enregistrer', exact: true }).click();
    await page.getByText('Ligne directrice sauvegardée avec succès.').waitFor();
    const [sent] = await run.service.requests({ path: 'sorvane/book/guide-line' });
    assert.deepEqual(Object.keys(sent.body), ['bookId', 'plotSummary', 'verbTense', 'narrativeType', 'dialogueType', 'toneAtmosphere', 'language', 'themes']);
    assert.deepEqual([sent.body.plotSummary, sent.body.verbTense], ['Un phare, une lettre.', '4']);
    await eventually(async () => (await page_.getByRole('combobox', { name: 'Temps des verbes' }).inputValue()) === '4');
  });

  it('pictures in English: both tabs of the page', async () => {
    await libraryUser(run);
    const { books } = await run.service.seedLibrary({ books: [{ title: 'The Tides' }] });
    run.standIn.store.ai.settings.set(books[0].bookId, { advancedPrompt: 'Always in the present tense.' });
    run.standIn.store.ai.guidelines.set(books[0].bookId, { globalResume: 'A lighthouse keeper finds a letter.', atmosphere: 'Misty', verbeTense: 2 });
    const page = await openMain(run, { lang: 'en' });
    await libraryShown(page, 'en');
    await page.getByRole('button', { name: 'The Tides', exact: true }).click();
    await page.waitForURL('**/book/*');
    await page.getByRole('button', { name: 'Book settings' }).click();
    const settings = page.getByRole('dialog', { name: 'Book settings' });
    await settings.getByRole('button', { name: 'Sorvane (AI)', exact: true }).click();
    const page_ = settings.getByTestId('sorvane-setting');
    await eventually(async () => (await page_.getByRole('textbox').first().inputValue()) === 'Always in the present tense.');
    await settle(page);
    await saveScreenshot(page, 'sorvane-setting-ghostwriter-en');
    await page_.getByRole('tab', { name: 'Guideline' }).click();
    await eventually(async () => (await page_.locator('textarea').first().inputValue()) === 'A lighthouse keeper finds a letter.');
    await settle(page);
    await saveScreenshot(page, 'sorvane-setting-guideline-en');
  });
});
