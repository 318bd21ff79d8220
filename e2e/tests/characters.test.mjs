// The characters of a book against the stand-in and the local database: a
// character made with items in several sections, edited in the right-bar
// panel, searched and deleted; a series character imported into the book
// and a book character exported to the series; pictures in both languages.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { libraryUser, localBooks, notice, openBookSettings, openMain, picture, serviceCall } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

const texts = {
  fr: {
    page: 'Personnages', panel: 'Personnage',
    add: 'Ajouter un personnage', basic: 'Informations de base', name: 'Nom', lastName: 'Nom de famille', role: 'Rôle',
    main: 'Principal', show: 'Afficher', create: 'Créer', search: 'Rechercher un personnage...', newItem: 'Nouveau',
  },
  en: {
    page: 'Characters', panel: 'Characters',
    add: 'Add a character', basic: 'Basic information', name: 'Name', lastName: 'Last name', role: 'Role',
    main: 'Main', show: 'Show', create: 'Create', search: 'Search for a character...', newItem: 'New',
  },
};

// The open book's settings on its characters page, the list read.
async function openCharacterPage(page, title, say = texts.fr, series = null) {
  const dialog = await openBookSettings(page, title, { lang: say === texts.en ? 'en' : 'fr', series, settingsPage: say.page });
  await dialog.getByRole('button', { name: say.add }).waitFor();
  return dialog;
}

// A collapsible card of the page, opened (the sidebar's page buttons carry
// no expanded state, so the same title never picks them).
async function openCard(scope, title) {
  await scope.getByRole('button', { name: title, exact: true, expanded: false }).click();
}

// The section titles are the same texts in both languages.
async function addItem(scope, sectionTitle, text, say = texts.fr) {
  await openCard(scope, sectionTitle);
  const placeholder = `${say.newItem} ${sectionTitle.toLowerCase()}`;
  await scope.getByPlaceholder(placeholder, { exact: true }).fill(text);
  await scope.getByRole('button', { name: placeholder, exact: true }).click();
}

// A new character typed with items in a basic and an advanced section
// before its first save, which sends them with the creation.
async function createAna(dialog, say = texts.fr) {
  await dialog.getByRole('button', { name: say.add }).click();
  await openCard(dialog, say.basic);
  await dialog.getByRole('textbox', { name: say.name, exact: true }).fill('Ana');
  await dialog.getByRole('textbox', { name: say.lastName, exact: true }).fill('Varn');
  await dialog.getByRole('combobox', { name: say.role, exact: true }).selectOption({ label: say.main });
  await addItem(dialog, 'Descriptions physiques', 'Cicatrice au front', say);
  await addItem(dialog, 'Descriptions psychologiques', 'Têtue', say);
  await dialog.getByRole('button', { name: say.show, exact: true }).click();
  await addItem(dialog, 'Peurs', 'Le noir', say);
}

const groupsOf = (answer) => Object.fromEntries(answer.map((group) => [group.type, group.values.map((value) => value.name)]));
const typed = { physical: ['Cicatrice au front'], psychological: ['Têtue'], fears: ['Le noir'] };

describe('characters', () => {
  it('on a server book: created with its sections, edited in the panel, searched, deleted after the confirmation', async () => {
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Les Brumes', tools: { characters: true } }] })).books;
    await serviceCall(run, 'POST', 'character/add', user.token, { bookId, character: { name: 'Bram', lastName: 'Oster', category: 'secondary' } });
    const serverList = async () => (await serviceCall(run, 'GET', `character/list?bookid=${bookId}`, user.token)).characters;
    const page = await openMain(run);
    const dialog = await openCharacterPage(page, 'Les Brumes');
    await createAna(dialog);
    await picture(page, 'characters-editor-fr-dark');
    await dialog.getByRole('button', { name: 'Créer', exact: true }).click();
    await openCard(dialog, 'Principal');
    await dialog.getByRole('button', { name: /Ana/ }).waitFor();
    const ana = (await serverList()).find((character) => character.name === 'Ana');
    assert.deepEqual([ana.lastName, ana.category], ['Varn', 'main']);
    assert.deepEqual(groupsOf(await serviceCall(run, 'GET', `character/attribute?characterId=${ana.id}`, user.token)), typed);
    await openCard(dialog, 'Secondaire');
    await picture(page, 'characters-list-fr-dark');
    await dialog.getByRole('button', { name: 'Annuler' }).first().click();

    // the right bar's panel: search, then edit the found one
    await page.getByRole('button', { name: 'Personnage', exact: true }).click();
    const panel = page.getByRole('region', { name: 'Personnage' });
    await panel.getByRole('textbox', { name: 'Rechercher un personnage...' }).fill('ost');
    await panel.getByRole('button', { name: /Bram/ }).waitFor();
    assert.equal(await panel.getByRole('button', { name: /Ana/ }).count(), 0);
    await panel.getByRole('textbox', { name: 'Rechercher un personnage...' }).fill('varn');
    await panel.getByRole('button', { name: /Ana/ }).click();
    await panel.getByRole('button', { name: 'Modifier' }).click();
    await panel.getByRole('textbox', { name: 'Nom', exact: true }).fill('Anna');
    await addItem(panel, 'Descriptions physiques', 'Yeux gris');
    await picture(page, 'characters-panel-fr-dark');
    await panel.getByRole('button', { name: 'Enregistrer' }).click();
    await notice(page, 'success', 'Personnage mis à jour avec succès.').waitFor();
    assert.equal((await serverList()).find((character) => character.id === ana.id).name, 'Anna');
    const groups = groupsOf(await serviceCall(run, 'GET', `character/attribute?characterId=${ana.id}`, user.token));
    assert.deepEqual(groups.physical, ['Cicatrice au front', 'Yeux gris']);

    await panel.getByRole('button', { name: 'Supprimer' }).click();
    await page.getByRole('alertdialog', { name: 'Supprimer le personnage' }).getByRole('button', { name: 'Supprimer' }).click();
    await notice(page, 'success', 'Personnage supprimé avec succès.').waitFor();
    assert.deepEqual((await serverList()).map((character) => character.name), ['Bram']);
  });

  it('on a local book: the same through the local commands, the items stored with the character', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Carnet local');
    await command(run.program, 'update_book_tool_setting', { data: { bookId, toolName: 'characters', enabled: true } });
    const localList = async () => (await command(run.program, 'get_character_list', { data: { bookId, enabled: true } })).characters;
    const page = await openMain(run);
    const dialog = await openCharacterPage(page, 'Carnet local');
    await createAna(dialog);
    await dialog.getByRole('button', { name: 'Créer', exact: true }).click();
    await openCard(dialog, 'Principal');
    await dialog.getByRole('button', { name: /Ana/ }).waitFor();
    const [ana] = await localList();
    assert.deepEqual([ana.name, ana.lastName, ana.category], ['Ana', 'Varn', 'main']);
    assert.deepEqual(groupsOf(await command(run.program, 'get_character_attributes', { data: { characterId: ana.id } })), typed);

    await dialog.getByRole('button', { name: /Ana/ }).click();
    await dialog.getByRole('button', { name: 'Supprimer' }).click();
    await page.getByRole('alertdialog', { name: 'Supprimer le personnage' }).getByRole('button', { name: 'Supprimer' }).click();
    await notice(page, 'success', 'Personnage supprimé avec succès.').waitFor();
    assert.deepEqual(await localList(), []);
    assert.deepEqual(await run.service.requests({ path: 'character/add' }), []);
  });

  it('imports a series character into the book and exports a book character to the series', async () => {
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Tome des ombres', tools: { characters: true } }] })).books;
    const [{ id: seriesId }] = (await run.service.seedLibrary({ series: [{ name: 'Chroniques', bookIds: [bookId] }] })).series;
    const seraId = await serviceCall(run, 'POST', 'series/character/add', user.token, {
      seriesId, character: { name: 'Sera', lastName: 'Lune', category: 'main', fears: [{ name: 'Le vide' }] },
    });
    await serviceCall(run, 'POST', 'character/add', user.token, { bookId, character: { name: 'Kael', category: 'secondary' } });
    const bookList = async () => (await serviceCall(run, 'GET', `character/list?bookid=${bookId}`, user.token)).characters;
    const page = await openMain(run);
    const dialog = await openCharacterPage(page, 'Tome des ombres', texts.fr, 'Chroniques');

    await dialog.getByRole('combobox', { name: 'Importer depuis la série' }).selectOption({ label: 'Sera Lune' });
    await dialog.getByRole('button', { name: 'Importer depuis la série' }).click();
    await openCard(dialog, 'Principal');
    await dialog.getByRole('button', { name: /Sera/ }).waitFor();
    const imported = (await bookList()).find((character) => character.name === 'Sera');
    assert.deepEqual([imported.lastName, imported.seriesCharacterId], ['Lune', seraId]);
    // every series character is in the book now: nothing left to import
    await dialog.getByRole('combobox', { name: 'Importer depuis la série' }).waitFor({ state: 'detached' });

    await openCard(dialog, 'Secondaire');
    await dialog.getByRole('button', { name: /Kael/ }).click();
    await dialog.getByRole('button', { name: 'Exporter vers la série' }).click();
    await notice(page, 'success', 'Personnage exporté vers la série avec succès.').waitFor();
    const seriesCharacters = await serviceCall(run, 'GET', `series/character/list?seriesid=${seriesId}`, user.token);
    const exported = seriesCharacters.find((character) => character.name === 'Kael');
    assert.ok(exported, JSON.stringify(seriesCharacters));
    assert.equal((await bookList()).find((character) => character.name === 'Kael').seriesCharacterId, exported.id);
    await dialog.getByRole('button', { name: 'Exporter vers la série' }).waitFor({ state: 'detached' });
  });

  it('pictures in English: the list, the editor with every section, the right-bar panel', async () => {
    const say = texts.en;
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'The Mists', tools: { characters: true } }] })).books;
    for (const [name, category] of [['Ana', 'main'], ['Bram', 'secondary'], ['Cora', 'recurring']]) {
      await serviceCall(run, 'POST', 'character/add', user.token, { bookId, character: { name, lastName: 'Varn', category, role: 'Guide' } });
    }
    const page = await openMain(run, { lang: 'en' });
    const dialog = await openCharacterPage(page, 'The Mists', say);
    for (const group of ['Main', 'Secondary', 'Recurring']) await openCard(dialog, group);
    await picture(page, 'characters-list-en-dark');
    await createAna(dialog, say);
    await picture(page, 'characters-editor-en-dark');
    await dialog.getByRole('button', { name: 'Cancel' }).first().click();
    await page.getByRole('button', { name: say.panel, exact: true }).click();
    const panel = page.getByRole('region', { name: say.panel });
    await eventually(async () => (await panel.getByRole('button', { name: /Guide/ }).count()) === 3);
    await picture(page, 'characters-panel-en-dark');
  });
});
