// The locations of a book against the stand-in and the local database: a
// tree of sections, elements and sub-elements built on a server book and on
// a local book, edited in the right-bar panel, a section deleted after the
// confirmation; a series location imported with its descriptions and a
// book section exported to the series; pictures in both languages.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { libraryUser, localBooks, notice, noticeAfter, openBookSettings, openMain, picture, serviceCall } from '../support/library.mjs';

const run = useProgram();

const texts = {
  fr: {
    page: 'Emplacements', panel: 'Lieux',
    newSection: 'Nom de la nouvelle section', addSection: 'Ajouter une section', edit: 'Modifier', save: 'Enregistrer',
    newElement: 'Nouvel élément', addElement: 'Ajouter un élément', newSub: 'Nouveau sous-élément', addSub: 'Ajouter un sous-élément',
    description: "Description de l'élément", subDescription: 'Description du sous-élément', saved: 'Emplacements sauvegardés avec succès.',
  },
  en: {
    page: 'Locations', panel: 'Locations',
    newSection: 'New section name', addSection: 'Add section', edit: 'Edit', save: 'Save',
    newElement: 'New element', addElement: 'Add an element', newSub: 'New sub-element', addSub: 'Add a sub-element',
    description: 'Element description', subDescription: 'Sub-element description', saved: 'Locations saved successfully.',
  },
};

// The open book's settings on its locations page, the list read.
async function openLocationPage(page, title, say = texts.fr, series = null) {
  const dialog = await openBookSettings(page, title, { lang: say === texts.en ? 'en' : 'fr', series, settingsPage: say.page });
  await dialog.getByRole('button', { name: say.addSection }).waitFor();
  return dialog;
}

async function addSection(scope, name, say = texts.fr) {
  await scope.getByRole('textbox', { name: say.newSection }).fill(name);
  await scope.getByRole('button', { name: say.addSection }).click();
  await scope.getByRole('button', { name: new RegExp(name) }).waitFor();
}

// In a section's edit view: an element with a description and two sub-elements.
async function buildPort(scope, say = texts.fr) {
  await scope.getByRole('textbox', { name: say.newElement }).fill('Port');
  await scope.getByRole('button', { name: say.addElement, exact: true }).click();
  await scope.getByRole('textbox', { name: say.description, exact: true }).fill('Bruyant et salé');
  for (const name of ['Quai', 'Phare']) {
    await scope.getByRole('textbox', { name: say.newSub }).fill(name);
    await scope.getByRole('button', { name: say.addSub, exact: true }).click();
    await scope.getByRole('textbox', { name: 'Nom du sous-élément' }).last().waitFor();
  }
}

// The tree as the answers give it: names, descriptions, sub-element names.
const shapeOf = (sections) =>
  sections.map((section) => [section.name, section.elements.map((element) => [element.name, element.description, element.subElements.map((sub) => sub.name)])]);

describe('locations', () => {
  it('on a server book: a tree built and saved, edited in the panel, a section deleted after the confirmation', async () => {
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Les Brumes', tools: { locations: true } }] })).books;
    const tree = async () => (await serviceCall(run, 'GET', `location/all?bookid=${bookId}`, user.token)).locations;
    const page = await openMain(run);
    const dialog = await openLocationPage(page, 'Les Brumes');
    await addSection(dialog, 'Cité');
    await addSection(dialog, 'Désert');
    await dialog.getByRole('button', { name: /Cité/ }).click();
    await dialog.getByRole('button', { name: 'Modifier' }).click();
    await buildPort(dialog);
    await dialog.getByRole('textbox', { name: 'Description du sous-élément' }).first().fill('Pavé');
    await picture(page, 'locations-edit-fr-dark');
    await dialog.getByRole('button', { name: 'Enregistrer' }).click();
    await notice(page, 'success', texts.fr.saved).waitFor();
    assert.deepEqual(shapeOf(await tree()), [['Cité', [['Port', 'Bruyant et salé', ['Quai', 'Phare']]]], ['Désert', []]]);
    assert.equal((await tree())[0].elements[0].subElements[0].description, 'Pavé');
    await dialog.getByRole('heading', { name: 'Port' }).waitFor();
    await picture(page, 'locations-detail-fr-dark');
    await dialog.getByRole('button', { name: 'Retour' }).click();
    await picture(page, 'locations-page-fr-dark');
    await dialog.getByRole('button', { name: 'Annuler' }).first().click();

    // the right bar's panel: search, open, rename an element, remove a sub-element
    await page.getByRole('button', { name: 'Lieux', exact: true }).click();
    const panel = page.getByRole('region', { name: 'Lieux' });
    await panel.getByRole('textbox', { name: 'Rechercher une section...' }).fill('dés');
    assert.equal(await panel.getByRole('button', { name: /Cité/ }).count(), 0);
    await panel.getByRole('textbox', { name: 'Rechercher une section...' }).fill('');
    await panel.getByRole('button', { name: /Cité/ }).click();
    await panel.getByText('Bruyant et salé').waitFor();
    await panel.getByRole('button', { name: 'Modifier' }).click();
    await panel.getByRole('textbox', { name: "Nom de l'élément" }).fill('Vieux port');
    await panel.getByRole('button', { name: 'Retirer le sous-élément' }).last().click();
    await eventuallyEqual(async () => (await tree())[0].elements[0].subElements.length, 1);
    await picture(page, 'locations-panel-fr-dark');
    await noticeAfter(page, 'success', texts.fr.saved, () => panel.getByRole('button', { name: 'Enregistrer' }).click());
    assert.deepEqual(shapeOf(await tree())[0], ['Cité', [['Vieux port', 'Bruyant et salé', ['Quai']]]]);

    // a branch deleted after the confirmation
    await panel.getByRole('button', { name: 'Supprimer' }).click();
    await page.getByRole('alertdialog', { name: 'Supprimer la section' }).getByRole('button', { name: 'Supprimer' }).click();
    await panel.getByRole('button', { name: /Désert/ }).waitFor();
    await eventuallyEqual(async () => shapeOf(await tree()), [['Désert', []]]);
  });

  it('on a local book: the same tree through the local commands, each removal with its tombstone', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Carnet local');
    await command(run.program, 'update_book_tool_setting', { data: { bookId, toolName: 'locations', enabled: true } });
    const tree = async () => (await command(run.program, 'get_all_locations', { data: { bookId } })).locations;
    const page = await openMain(run);
    const dialog = await openLocationPage(page, 'Carnet local');
    await addSection(dialog, 'Cité');
    await dialog.getByRole('button', { name: /Cité/ }).click();
    await dialog.getByRole('button', { name: 'Modifier' }).click();
    await buildPort(dialog);
    await dialog.getByRole('button', { name: 'Enregistrer' }).click();
    await notice(page, 'success', texts.fr.saved).waitFor();
    assert.deepEqual(shapeOf(await tree()), [['Cité', [['Port', 'Bruyant et salé', ['Quai', 'Phare']]]]]);

    await dialog.getByRole('button', { name: 'Supprimer' }).click();
    await page.getByRole('alertdialog', { name: 'Supprimer la section' }).getByRole('button', { name: 'Supprimer' }).click();
    await dialog.getByText('Aucune section disponible.').waitFor();
    assert.deepEqual(await tree(), []);
    assert.deepEqual(await run.service.requests({ path: 'location/section/add' }), []);
  });

  it('imports a series location with its descriptions and exports a book section to the series', async () => {
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Tome des ombres', tools: { locations: true } }] })).books;
    const [{ id: seriesId }] = (await run.service.seedLibrary({ series: [{ name: 'Chroniques', bookIds: [bookId] }] })).series;
    const sea = await serviceCall(run, 'POST', 'series/location/section/add', user.token, { seriesId, name: 'Mer' });
    const isle = await serviceCall(run, 'POST', 'series/location/element/add', user.token, { locationId: sea, name: 'Île', description: 'Ronde' });
    await serviceCall(run, 'POST', 'series/location/sub-element/add', user.token, { elementId: isle, name: 'Crique', description: 'Sable fin' });
    await serviceCall(run, 'POST', 'location/section/add', user.token, { bookId, locationName: 'Forteresse' });
    const tree = async () => (await serviceCall(run, 'GET', `location/all?bookid=${bookId}`, user.token)).locations;
    const page = await openMain(run);
    const dialog = await openLocationPage(page, 'Tome des ombres', texts.fr, 'Chroniques');

    await dialog.getByRole('combobox', { name: 'Importer depuis la série' }).selectOption({ label: 'Mer' });
    await dialog.getByRole('button', { name: 'Importer depuis la série' }).click();
    await dialog.getByRole('button', { name: /Mer/ }).waitFor();
    // the descriptions are stored with the import, not at a later save
    await eventuallyEqual(async () => {
      const imported = (await tree()).find((section) => section.name === 'Mer');
      return imported && [imported.seriesLocationId, shapeOf([imported])[0], imported.elements[0]?.subElements[0]?.description];
    }, [sea, ['Mer', [['Île', 'Ronde', ['Crique']]]], 'Sable fin']);
    await dialog.getByRole('combobox', { name: 'Importer depuis la série' }).waitFor({ state: 'detached' });

    await dialog.getByRole('button', { name: /Forteresse/ }).click();
    await dialog.getByRole('button', { name: 'Exporter vers la série' }).click();
    await notice(page, 'success', 'Lieu exporté vers la série avec succès.').waitFor();
    const seriesLocations = await serviceCall(run, 'GET', `series/location/list?seriesid=${seriesId}`, user.token);
    const exported = seriesLocations.find((location) => location.name === 'Forteresse');
    assert.ok(exported, JSON.stringify(seriesLocations));
    assert.equal((await tree()).find((section) => section.name === 'Forteresse').seriesLocationId, exported.id);
    await dialog.getByRole('button', { name: 'Exporter vers la série' }).waitFor({ state: 'detached' });
  });

  it('pictures in English: the page, a section and the right-bar panel', async () => {
    const say = texts.en;
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'The Mists', tools: { locations: true } }] })).books;
    const city = await serviceCall(run, 'POST', 'location/section/add', user.token, { bookId, locationName: 'Harbour town' });
    const port = await serviceCall(run, 'POST', 'location/element/add', user.token, { bookId, locationId: city, elementName: 'Old port' });
    await serviceCall(run, 'POST', 'location/sub-element/add', user.token, { elementId: port, subElementName: 'Lighthouse' });
    await serviceCall(run, 'POST', 'location/section/add', user.token, { bookId, locationName: 'Salt desert' });
    const page = await openMain(run, { lang: 'en' });
    const dialog = await openLocationPage(page, 'The Mists', say);
    await picture(page, 'locations-page-en-dark');
    await dialog.getByRole('button', { name: /Harbour town/ }).click();
    await dialog.getByRole('button', { name: say.edit }).click();
    await dialog.getByRole('textbox', { name: say.description, exact: true }).fill('Loud and salty');
    await picture(page, 'locations-edit-en-dark');
    await dialog.getByRole('button', { name: say.save }).click();
    await notice(page, 'success', say.saved).waitFor();
    await picture(page, 'locations-detail-en-dark');
    await dialog.getByRole('button', { name: 'Cancel' }).first().click();
    await page.getByRole('button', { name: say.panel, exact: true }).click();
    const panel = page.getByRole('region', { name: say.panel });
    await panel.getByRole('button', { name: /Harbour town/ }).click();
    await panel.getByText('Loud and salty').waitFor();
    await picture(page, 'locations-panel-en-dark');
  });
});

// Waits until `read()` answers `expected` (deep equality), at most a minute.
async function eventuallyEqual(read, expected) {
  const until = Date.now() + 60_000;
  let last;
  while (Date.now() < until) {
    last = await read();
    try {
      assert.deepEqual(last, expected);
      return;
    } catch {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  assert.deepEqual(last, expected);
}
