// The worlds of a book against the stand-in and the local database: a world
// made on the settings page with elements in several sections, its sheet
// saved, an element removed, the world edited in the right-bar panel; a
// series world imported into the book and a book world exported to the
// series; on a book kept on both sides (its local copy follows through the
// queue), on a local book and on a server book; pictures in both languages.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { libraryUser, localBooks, notice, noticeAfter, openBookSettings, openMain, picture, serviceCall } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

const texts = {
  fr: {
    page: 'Mondes', panel: 'Mondes',
    newWorld: 'Nom du nouveau monde...', addWorld: 'Ajouter un monde', basic: 'Informations de base',
    politicsEconomy: 'Politique et économie', name: 'Nom du monde', history: 'Histoire du monde',
    politics: 'Description politique', save: 'Enregistrer', edit: 'Modifier', saved: 'Monde mis à jour avec succès.',
    remove: 'Supprimer', search: 'Rechercher un monde...', exported: 'Monde exporté vers la série avec succès.',
    newItem: 'Nouveau', exportToSeries: 'Exporter vers la série',
  },
  en: {
    page: 'Worlds', panel: 'Worlds',
    newWorld: 'New world name...', addWorld: 'Add world', basic: 'Basic information',
    politicsEconomy: 'Politics and economy', name: 'World name', history: 'World history',
    politics: 'Political description', save: 'Save', edit: 'Edit', saved: 'World updated successfully.',
    remove: 'Delete', search: 'Search for a world...', exported: 'World exported to series successfully.',
    newItem: 'New', exportToSeries: 'Export to series',
  },
};

// The open book's settings on its worlds page, the list read.
async function openWorldPage(page, title, say = texts.fr, series = null) {
  const dialog = await openBookSettings(page, title, { lang: say === texts.en ? 'en' : 'fr', series, settingsPage: say.page });
  await dialog.getByRole('textbox', { name: say.newWorld }).waitFor();
  return dialog;
}

// A collapsible card, opened (the sidebar's page buttons carry no expanded
// state, so the same title never picks them).
async function openCard(scope, title) {
  await scope.getByRole('button', { name: title, exact: true, expanded: false }).click();
}

// The section titles are the same French words in both languages.
async function addElement(scope, sectionTitle, text, say = texts.fr) {
  const placeholder = `${say.newItem} ${sectionTitle.toLowerCase()}`;
  await scope.getByPlaceholder(placeholder, { exact: true }).fill(text);
  await scope.getByRole('button', { name: placeholder, exact: true }).click();
  await elementOf(scope, text).waitFor();
}

// An element's block in a section editor, by its name.
const elementOf = (scope, name) => scope.locator("[data-world-element]", { has: scope.page().locator(`input[value="${name}"]`) });

// A new world with elements in three sections and its history, saved.
async function createAerth(page, dialog, say = texts.fr) {
  await dialog.getByRole('textbox', { name: say.newWorld }).fill('Aerth');
  await dialog.getByRole('button', { name: say.addWorld }).click();
  await openCard(dialog, say.basic);
  await dialog.getByRole('textbox', { name: say.history, exact: true }).fill('Un continent sous la brume.');
  for (const [section, element] of [['Lois', 'Loi du sel'], ['Lois', 'Loi des marées'], ['Climat', 'Hiver long'], ['Arts', 'Chant des digues']]) {
    if (await dialog.getByRole('button', { name: section, exact: true, expanded: false }).count()) await openCard(dialog, section);
    await addElement(dialog, section, element, say);
  }
  await dialog.getByRole('textbox', { name: say === texts.en ? 'Description of climat' : 'Description de climat' }).fill('Neuf mois de neige.');
}

const sheetOf = (world) => ({
  history: world.history,
  laws: world.laws.map((e) => e.name),
  climate: world.climate.map((e) => [e.name, e.description]),
  arts: world.arts.map((e) => e.name),
});

describe('worlds', () => {
  it('on a book kept on both sides: made on the page, saved, an element removed, edited in the panel; the copy follows', async () => {
    const user = await libraryUser(run);
    const [bookId] = await localBooks(run, 'Les Brumes');
    await command(run.program, 'update_book_tool_setting', { data: { bookId, toolName: 'worlds', enabled: true } });
    await run.service.seedLibrary({ books: [{ bookId, title: 'Les Brumes', tools: { worlds: true } }] });
    const serverWorlds = async () => (await serviceCall(run, 'GET', `book/worlds?bookid=${bookId}`, user.token)).worlds;
    const localWorlds = async () => (await command(run.program, 'get_worlds', { data: { bookId } })).worlds;
    const page = await openMain(run);
    const dialog = await openWorldPage(page, 'Les Brumes');

    await createAerth(page, dialog);
    await dialog.getByRole('textbox', { name: texts.fr.history, exact: true }).scrollIntoViewIfNeeded();
    await picture(page, 'worlds-editor-fr-dark');
    await dialog.getByRole('button', { name: texts.fr.save }).click();
    await notice(page, 'success', texts.fr.saved).waitFor();
    const [onServer] = await serverWorlds();
    assert.deepEqual(sheetOf(onServer), {
      history: 'Un continent sous la brume.', laws: ['Loi du sel', 'Loi des marées'],
      climate: [['Hiver long', 'Neuf mois de neige.']], arts: ['Chant des digues'],
    });
    // the copy has the world and its elements under the server's ids (a
    // save is not queued: the copy takes it at the next synchronisation)
    await eventually(async () => (await localWorlds())[0]?.arts.length === 1);
    const [local] = await localWorlds();
    assert.equal(local.id, onServer.id);
    assert.deepEqual(local.laws.map((e) => e.id), onServer.laws.map((e) => e.id));

    // the detail, then the removal of one law
    await dialog.getByRole('button', { name: /Aerth/ }).click();
    await openCard(dialog, 'Lois');
    await picture(page, 'worlds-detail-fr-dark');
    await dialog.getByRole('button', { name: texts.fr.edit }).click();
    await openCard(dialog, 'Lois');
    await elementOf(dialog, 'Loi du sel').getByRole('button', { name: texts.fr.remove }).click();
    await elementOf(dialog, 'Loi du sel').waitFor({ state: 'detached' });
    assert.deepEqual((await serverWorlds())[0].laws.map((e) => e.name), ['Loi des marées']);
    await eventually(async () => (await localWorlds())[0].laws.length === 1);
    const tombstones = await command(run.program, 'get_tombstones_since', { since: 0 });
    assert.deepEqual(tombstones.map((t) => [t.table_name, t.book_id]), [['book_world_elements', bookId]], 'the copy records the removal');
    await dialog.getByRole('button', { name: 'Annuler' }).first().click();

    // the right bar's panel: find the world, rename it and save
    await page.getByRole('button', { name: texts.fr.panel, exact: true }).click();
    const panel = page.getByRole('region', { name: texts.fr.panel });
    await panel.getByRole('textbox', { name: texts.fr.search }).fill('aer');
    await panel.getByRole('button', { name: /Aerth/ }).click();
    await panel.getByRole('button', { name: texts.fr.edit }).click();
    await panel.getByRole('textbox', { name: texts.fr.name, exact: true }).fill('Aerth la grise');
    await panel.getByRole('textbox', { name: texts.fr.politics, exact: true }).fill('Un conseil de sept.');
    await addElement(panel, 'Royaumes', 'Val-Sombre');
    await panel.getByRole('textbox', { name: texts.fr.name, exact: true }).scrollIntoViewIfNeeded();
    await picture(page, 'worlds-panel-fr-dark');
    await noticeAfter(page, 'success', texts.fr.saved, () => panel.getByRole('button', { name: texts.fr.save }).click());
    const [renamed] = await serverWorlds();
    assert.deepEqual([renamed.name, renamed.politics, renamed.kingdoms.map((e) => e.name)], ['Aerth la grise', 'Un conseil de sept.', ['Val-Sombre']]);
  });

  it('on a local book: the same through the local commands, nothing sent to the service', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Carnet local');
    await command(run.program, 'update_book_tool_setting', { data: { bookId, toolName: 'worlds', enabled: true } });
    const localWorlds = async () => (await command(run.program, 'get_worlds', { data: { bookId } })).worlds;
    const page = await openMain(run);
    const dialog = await openWorldPage(page, 'Carnet local');
    await createAerth(page, dialog);
    await dialog.getByRole('button', { name: texts.fr.save }).click();
    await notice(page, 'success', texts.fr.saved).waitFor();
    const [world] = await localWorlds();
    assert.deepEqual(sheetOf(world), {
      history: 'Un continent sous la brume.', laws: ['Loi du sel', 'Loi des marées'],
      climate: [['Hiver long', 'Neuf mois de neige.']], arts: ['Chant des digues'],
    });

    await dialog.getByRole('button', { name: /Aerth/ }).click();
    await dialog.getByRole('button', { name: texts.fr.edit }).click();
    await openCard(dialog, 'Arts');
    await elementOf(dialog, 'Chant des digues').getByRole('button', { name: texts.fr.remove }).click();
    await elementOf(dialog, 'Chant des digues').waitFor({ state: 'detached' });
    assert.deepEqual((await localWorlds())[0].arts, []);
    const tombstones = await command(run.program, 'get_tombstones_since', { since: 0 });
    assert.deepEqual(tombstones.map((t) => [t.table_name, t.book_id]), [['book_world_elements', bookId]]);
    await dialog.getByRole('button', { name: 'Annuler' }).first().click();

    await page.getByRole('button', { name: texts.fr.panel, exact: true }).click();
    const panel = page.getByRole('region', { name: texts.fr.panel });
    await panel.getByRole('button', { name: /Aerth/ }).click();
    await panel.getByRole('button', { name: texts.fr.edit }).click();
    await panel.getByRole('textbox', { name: texts.fr.name, exact: true }).fill('Aerth II');
    await noticeAfter(page, 'success', texts.fr.saved, () => panel.getByRole('button', { name: texts.fr.save }).click());
    assert.equal((await localWorlds())[0].name, 'Aerth II');
    const worldCalls = (await run.service.requests()).filter((call) => call.path.startsWith('book/world'));
    assert.deepEqual(worldCalls, []);
  });

  it('on a server book of a series: a series world imported, a book world exported', async () => {
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Tome des ombres', tools: { worlds: true } }] })).books;
    const [{ id: seriesId }] = (await run.service.seedLibrary({ series: [{ name: 'Chroniques', bookIds: [bookId] }] })).series;
    const sagaId = await serviceCall(run, 'POST', 'series/world/add', user.token, { seriesId, world: { name: 'Saga', history: 'Avant tout.' } });
    await serviceCall(run, 'POST', 'book/world/add', user.token, { bookId, worldName: 'Ombreval' });
    const bookWorlds = async () => (await serviceCall(run, 'GET', `book/worlds?bookid=${bookId}`, user.token)).worlds;
    const page = await openMain(run);
    const dialog = await openWorldPage(page, 'Tome des ombres', texts.fr, 'Chroniques');

    await dialog.getByRole('combobox', { name: 'Importer depuis la série' }).selectOption({ label: 'Saga' });
    await dialog.getByRole('button', { name: 'Importer depuis la série' }).click();
    await dialog.getByRole('button', { name: /Saga/ }).waitFor();
    const imported = (await bookWorlds()).find((world) => world.name === 'Saga');
    assert.equal(imported.seriesWorldId, sagaId);
    await dialog.getByRole('combobox', { name: 'Importer depuis la série' }).waitFor({ state: 'detached' });

    await dialog.getByRole('button', { name: /Ombreval/ }).click();
    await dialog.getByRole('button', { name: texts.fr.exportToSeries }).click();
    await notice(page, 'success', texts.fr.exported).waitFor();
    const seriesWorlds = await serviceCall(run, 'GET', `series/world/list?seriesid=${seriesId}`, user.token);
    const exported = seriesWorlds.find((world) => world.name === 'Ombreval');
    assert.ok(exported, JSON.stringify(seriesWorlds));
    assert.equal((await bookWorlds()).find((world) => world.name === 'Ombreval').seriesWorldId, exported.id);
    await dialog.getByRole('button', { name: texts.fr.exportToSeries }).waitFor({ state: 'detached' });
    // nothing was queued: the book has no local copy
    assert.deepEqual(await command(run.program, 'get_worlds', { data: { bookId } }), { worlds: [], enabled: false });
  });

  it('pictures in English: the page with its sections, the detail and the right-bar panel', async () => {
    const say = texts.en;
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'The Mists');
    await command(run.program, 'update_book_tool_setting', { data: { bookId, toolName: 'worlds', enabled: true } });
    const page = await openMain(run, { lang: 'en' });
    const dialog = await openWorldPage(page, 'The Mists', say);
    await createAerth(page, dialog, say);
    await dialog.getByRole('textbox', { name: say.history, exact: true }).scrollIntoViewIfNeeded();
    await picture(page, 'worlds-editor-en-dark');
    await dialog.getByRole('button', { name: say.save }).click();
    await notice(page, 'success', say.saved).waitFor();
    await picture(page, 'worlds-list-en-dark');
    await dialog.getByRole('button', { name: /Aerth/ }).click();
    await openCard(dialog, 'Lois');
    await picture(page, 'worlds-detail-en-dark');
    await dialog.getByRole('button', { name: 'Cancel' }).first().click();
    await page.getByRole('button', { name: say.panel, exact: true }).click();
    const panel = page.getByRole('region', { name: say.panel });
    await panel.getByRole('button', { name: /Aerth/ }).click();
    await picture(page, 'worlds-panel-en-dark');
  });
});
