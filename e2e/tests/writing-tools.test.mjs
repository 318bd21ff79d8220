// The AI writing tools in the editor against the stand-in: the ghost
// writer's passage previewed while it streams, inserted as text and saved;
// Stop closing the connection without a cost; inspiration ideas; version 3
// refined with the book's tags of every kind, the result inserted.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { editorOf, settle } from '../support/books.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';
import { serviceCall } from '../support/library.mjs';
import { openServerChapter, rightPanel, saved, streamsOf } from '../support/sorvane.mjs';

const run = useProgram();
const textOf = (node) => (node.text ?? '') + (node.content ?? []).map(textOf).join('');
const chooseVersion = (page, version) => page.locator('select', { has: page.locator('option[value="5"]') }).selectOption(String(version));

// One entry of each kind the book tags offer, kept by the service for the
// book: a character, a location element, a spell and a world element.
async function storyBible(token, bookId) {
  const post = (path, body) => serviceCall(run, 'POST', path, token, body);
  const character = await post('character/add', { bookId, character: { name: 'Élise', lastName: 'Marin', category: 'main' } });
  const section = await post('location/section/add', { bookId, locationName: 'Côte' });
  const location = await post('location/element/add', { bookId, locationId: section, elementName: 'Phare' });
  const spell = await post('spell/add', { bookId, name: 'Lanterne', description: '', appearance: '', tags: [] });
  const world = await post('book/world/add', { bookId, worldName: 'Aerth' });
  const law = await post('book/world/element/add', { worldId: world, elementName: 'Loi des marées', elementType: 'laws' });
  return { characters: [character], locations: [location], objects: [spell], worldElements: [law] };
}

// In a tag field of the refine view, a search and its one suggestion chosen.
async function pickTag(view, field, search, label) {
  await view.getByRole('textbox', { name: field, exact: true }).fill(search);
  await view.getByRole('listbox', { name: field }).getByRole('button', { name: label, exact: true }).click();
}

async function openGhostWriter(page, lang = 'fr') {
  await page.getByRole('button', { name: lang === 'en' ? 'Ghost Writer' : 'Écrivain Fantôme', exact: true }).click();
  const panel = page.getByTestId('ghost-writer');
  await panel.waitFor();
  return panel;
}

describe('writing tools', () => {
  it('previews a ghost-writer passage, inserts it into the chapter as text and saves it', async () => {
    const { chapter, page } = await openServerChapter(run, { versions: { 1: saved('Invite : un port', 'la nuit <tombe>'), 2: saved('Le début.') } });
    const panel = await openGhostWriter(page);
    await panel.getByRole('button', { name: "Importer l'invite" }).click();
    await eventually(async () => (await panel.getByRole('textbox', { name: 'Directives créatives' }).inputValue()) === 'Invite : un port\nla nuit <tombe>');
    await panel.getByRole('textbox', { name: 'Ton et atmosphère' }).fill('Brumeux');
    await panel.getByRole('spinbutton', { name: 'Minimum' }).fill('1200');
    await panel.getByRole('spinbutton', { name: 'Maximum' }).fill('800');
    await panel.getByRole('button', { name: 'Fin', exact: true }).click();
    await saveScreenshot(page, 'ghost-writer-panel-fr');
    await panel.getByRole('button', { name: 'Générer' }).click();

    const dialog = page.getByRole('dialog', { name: 'Extrait généré' });
    const preview = dialog.getByTestId('generated-text');
    await dialog.locator('[data-generating="false"]').waitFor();
    const shown = await preview.innerText();
    assert.ok(shown.startsWith('La brume montait'), `no marker: ${shown}`);
    assert.ok(shown.includes("<b>Rien d'autre</b> &amp; rien de plus."), 'markup and entities stay text');
    await saveScreenshot(page, 'ghost-writer-preview-fr');

    const [sent] = await run.service.requests({ path: 'sorvane/ghostwriter/generate' });
    assert.deepEqual(Object.keys(sent.body), ['bookId', 'minWords', 'maxWords', 'toneAtmosphere', 'directive', 'positionType', 'content', 'tags', 'useExplicit', 'useSmart']);
    assert.deepEqual([sent.body.minWords, sent.body.maxWords, sent.body.positionType, sent.body.content, sent.body.toneAtmosphere], [1200, 800, 2, 'Le début.', 'Brumeux']);
    await page.getByText('118 crédits').waitFor();

    await dialog.getByRole('button', { name: 'Insérer' }).click();
    await dialog.waitFor({ state: 'detached' });
    await page.keyboard.press('Control+s');
    await page.getByText('Enregistré avec succès').first().waitFor();
    const blocks = chapter.versions.get(2).content.content.map(textOf);
    assert.deepEqual(blocks, [
      'Le début.',
      'La brume montait du port quand Élise ouvrit la lettre.',
      "Elle y lut trois mots : « Reviens avant l'aube ». <b>Rien d'autre</b> &amp; rien de plus.",
      'Derrière elle, la porte grinça.',
    ]);
    assert.equal(await editorOf(page).locator('b').count(), 0);
  });

  it('stops a passage while it streams: the connection is closed and no cost applied', async () => {
    // Slow enough that a loaded machine still clicks Stop long before the
    // last sentence would arrive (the passage is some twenty pieces).
    await run.service.control({ settings: { aiStreamDelayMs: 1000 } });
    const { page } = await openServerChapter(run);
    const panel = await openGhostWriter(page);
    await panel.getByRole('button', { name: 'Générer' }).click();
    const dialog = page.getByRole('dialog', { name: 'Extrait généré' });
    await dialog.getByText('La brume').waitFor();
    await dialog.getByRole('button', { name: 'Arrêter' }).click();
    await dialog.getByRole('button', { name: 'Re-générer' }).waitFor();
    await page.locator('[data-kind="info"]').getByText(/^Génération arrêtée\./).waitFor();
    await eventually(() => streamsOf(run, 'sorvane/ghostwriter/generate')[0]?.closedEarly === true);
    const [stream] = streamsOf(run, 'sorvane/ghostwriter/generate');
    assert.equal(stream.finished, false);
    assert.ok(!(await dialog.innerText()).includes('porte grinça'), 'the rest is dropped');
    await page.getByText('120 crédits').waitFor();
  });

  it('shows inspiration ideas for the open chapter', async () => {
    const { page } = await openServerChapter(run, { versions: { 2: saved('Il pleut sur la ville.') } });
    const panel = await rightPanel(page, 'Sorvane');
    await panel.getByRole('button', { name: 'Inspiration' }).click();
    await panel.getByRole('textbox', { name: "En quoi aimeriez-vous être inspiré ?" }).fill('un rival');
    await panel.getByRole('button', { name: 'Inspire-moi' }).click();
    await panel.getByRole('heading', { name: "Idées d'inspiration" }).waitFor();
    assert.equal(await panel.getByText('Un rival inattendu (un rival)').count(), 1);
    const [sent] = await run.service.requests({ path: 'sorvane/inspire' });
    assert.deepEqual(sent.body, { prompt: 'un rival', bookId: sent.body.bookId, chapterOrder: 1, currentContent: 'Il pleut sur la ville.' });
    await settle(page);
    await saveScreenshot(page, 'sorvane-inspiration-fr');
  });

  it('refines version 3 with a tag of every kind of the book, previews the text and inserts it', async () => {
    const { user, book, chapter, page } = await openServerChapter(run, { versions: { 2: saved('Le brouillon.'), 3: saved('La mer montait.') } });
    const tags = await storyBible(user.token, book.bookId);
    await chooseVersion(page, 3);
    const panel = page.getByTestId('corrector-panel');
    await panel.getByRole('button', { name: 'Perfectionner', exact: true }).click();
    const view = page.getByTestId('refine-view');
    await view.getByRole('button', { name: "Style d'écriture", exact: true }).click();
    await view.getByRole('textbox', { name: 'Ton et atmosphère' }).fill('brumeux');
    await view.getByRole('button', { name: 'Tags contextuels', exact: true }).click();
    await pickTag(view, 'Personnages', 'éli', 'Élise Marin');
    await pickTag(view, 'Lieux', 'pha', 'Phare');
    await pickTag(view, 'Objets', 'lant', 'Lanterne');
    await pickTag(view, 'Éléments mondiaux', 'marée', 'Loi des marées');
    await view.getByRole('textbox', { name: 'Spécifications' }).fill('Des phrases plus courtes.');
    await settle(page);
    await saveScreenshot(page, 'refine-view-fr');
    await view.getByRole('button', { name: 'Perfectionner', exact: true }).click();

    const dialog = page.getByRole('dialog', { name: 'Extrait généré' });
    await dialog.locator('[data-generating="false"]').waitFor();
    assert.equal(await dialog.getByTestId('generated-text').innerText(), 'Version perfectionnée de « Le départ », ton brumeux.\n\nLa phrase coule mieux, et la suivante aussi.');
    const [sent] = await run.service.requests({ path: 'sorvane/refine' });
    assert.deepEqual(sent.body, {
      chapterId: chapter.chapterId, bookId: book.bookId, toneAndAtmosphere: 'brumeux', advancedPrompt: 'Des phrases plus courtes.',
      tags, useExplicit: false, useSmart: false,
    });
    assert.deepEqual(Object.keys(sent.body), ['chapterId', 'bookId', 'toneAndAtmosphere', 'advancedPrompt', 'tags', 'useExplicit', 'useSmart']);
    assert.equal((await run.service.requests({ path: 'book/tags' }))[0].query.bookId, book.bookId);
    await page.getByText('118 crédits').waitFor();
    await saveScreenshot(page, 'refine-preview-fr');

    await dialog.getByRole('button', { name: 'Insérer' }).click();
    await dialog.waitFor({ state: 'detached' });
    await eventually(async () => (await editorOf(page).innerText()).includes('La phrase coule mieux'));
    assert.deepEqual((await editorOf(page).locator('p').allInnerTexts()).map((text) => text.trim()).filter(Boolean), [
      'La mer montait.', 'Version perfectionnée de « Le départ », ton brumeux.', 'La phrase coule mieux, et la suivante aussi.',
    ]);
  });

  it('pictures in English: the ghost writer and inspiration', async () => {
    const { page } = await openServerChapter(run, { lang: 'en', versions: { 2: saved('It rains on the town.') } });
    const panel = await openGhostWriter(page, 'en');
    await saveScreenshot(page, 'ghost-writer-panel-en');
    await panel.getByRole('button', { name: 'Generate' }).click();
    const dialog = page.getByRole('dialog', { name: 'Generated Extract' });
    await dialog.locator('[data-generating="false"]').waitFor();
    await settle(page);
    await saveScreenshot(page, 'ghost-writer-preview-en');
    await dialog.getByRole('button', { name: 'Insert' }).click();
    await dialog.waitFor({ state: 'detached' });

    const assistant = await rightPanel(page, 'Sorvane');
    await assistant.getByRole('button', { name: 'Inspiration' }).click();
    await assistant.getByRole('heading', { name: 'Inspire me' }).waitFor();
    await assistant.getByRole('textbox', { name: 'How would you like to be inspired?' }).fill('a rival');
    await assistant.getByRole('button', { name: 'Inspire me' }).click();
    await assistant.getByRole('heading', { name: 'Inspiration ideas' }).waitFor();
    await settle(page);
    await saveScreenshot(page, 'sorvane-inspiration-en');
  });
});
