// The spells of a book against the stand-in and the local database: spells
// made with tags on a server book and on a local book, the tags renamed and
// removed in the tag manager, a spell edited in the right-bar panel and
// deleted, a series spell imported and a book spell exported; pictures of
// the list, the tag manager and the panel in both languages.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { libraryUser, localBooks, notice, openBookSettings, openMain, picture, serviceCall } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

const texts = {
  fr: {
    page: 'Grimoire', add: 'Ajouter un sort',
    name: 'Nom du sort', description: 'Description', addTag: 'Ajouter un tag...', create: 'Créer', confirm: 'Confirmer',
    manageTags: 'Gérer les tags',
  },
  en: {
    page: 'Spell Book', add: 'Add a spell',
    name: 'Spell name', description: 'Description', addTag: 'Add a tag...', create: 'Create', confirm: 'Confirm',
    manageTags: 'Manage tags',
  },
};

// The open book's settings on its spells page, the list read.
async function openSpellPage(page, title, say = texts.fr, series = null) {
  const dialog = await openBookSettings(page, title, { lang: say === texts.en ? 'en' : 'fr', series, settingsPage: say.page });
  await dialog.getByRole('button', { name: say.add }).waitFor();
  return dialog;
}

// A new spell with its tags: each name already a tag is picked from the
// suggestions, any other is created with the given colour.
async function createSpell(scope, { name, description = '', tags = [] }, say = texts.fr) {
  await scope.getByRole('button', { name: say.add }).click();
  await scope.getByRole('textbox', { name: say.name, exact: true }).fill(name);
  if (description) await scope.getByRole('textbox', { name: say.description, exact: true }).fill(description);
  for (const [tag, colour] of tags) {
    await scope.getByRole('textbox', { name: say.addTag }).fill(tag);
    const creation = scope.getByRole('button', { name: `${say.create} "${tag}"` });
    if (colour) {
      await creation.click();
      await scope.getByRole('radio', { name: colour }).click();
      await scope.getByRole('button', { name: say.confirm, exact: true }).click();
    } else {
      await scope.getByRole('button', { name: tag, exact: true }).click();
    }
    await scope.locator(`[data-tag-id]`, { hasText: tag }).first().waitFor();
  }
}

const tagNames = (spell) => spell.tags.map((tag) => tag.name);

describe('spells', () => {
  it('on a server book of a series: spells with tags, the tag manager, import, export, the panel and a deletion', async () => {
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Les Arcanes', tools: { spells: true } }] })).books;
    const [{ id: seriesId }] = (await run.service.seedLibrary({ series: [{ name: 'Chroniques', bookIds: [bookId] }] })).series;
    const shieldId = await serviceCall(run, 'POST', 'series/spell/add', user.token, {
      seriesId, name: 'Bouclier', description: 'Une paroi de lumière.', appearance: '', tags: [], powerLevel: 'novice',
    });
    const bookList = async () => (await serviceCall(run, 'GET', `spell/list?bookid=${bookId}`, user.token)).spells;
    const page = await openMain(run);
    const dialog = await openSpellPage(page, 'Les Arcanes', texts.fr, 'Chroniques');

    // import: the series spell becomes a linked book spell and leaves the choice
    await dialog.getByRole('combobox', { name: 'Importer depuis la série' }).selectOption({ label: 'Bouclier' });
    await dialog.getByRole('button', { name: 'Importer depuis la série' }).click();
    await dialog.getByRole('button', { name: /Bouclier/ }).waitFor();
    await dialog.getByRole('combobox', { name: 'Importer depuis la série' }).waitFor({ state: 'detached' });
    const imported = (await bookList()).find((spell) => spell.name === 'Bouclier');
    assert.deepEqual([imported.seriesSpellId, imported.description, imported.tags], [shieldId, 'Une paroi de lumière.', []]);

    const long = 'Une sphère de flammes qui éclate au contact. '.repeat(6);
    await createSpell(dialog, { name: 'Boule de feu', description: long, tags: [['Feu', '#EF5350']] });
    await dialog.getByRole('combobox', { name: 'Niveau de puissance' }).selectOption({ label: 'Expert' });
    await dialog.getByRole('button', { name: 'Créer', exact: true }).click();
    await dialog.getByRole('button', { name: /Boule de feu/ }).waitFor();
    await createSpell(dialog, { name: 'Gel', description: 'Le froid mord.', tags: [['Glace', '#2196F3'], ['Feu']] });
    await dialog.getByRole('button', { name: 'Créer', exact: true }).click();
    await dialog.getByRole('button', { name: /Gel/ }).waitFor();
    let spells = await bookList();
    const fireball = spells.find((spell) => spell.name === 'Boule de feu');
    assert.equal(fireball.description, `${[...long].slice(0, 150).join('')}...`);
    assert.deepEqual(spells.map(tagNames), [[], ['Feu'], ['Glace', 'Feu']]);
    assert.equal((await serviceCall(run, 'GET', `spell/detail?spellid=${fireball.id}`, user.token)).powerLevel, 'expert');
    await picture(page, 'spells-list-fr-dark');

    // the tag manager: a rename, then a removal that leaves every spell
    await dialog.getByRole('button', { name: 'Gérer les tags' }).click();
    await dialog.getByRole('heading', { name: 'Gestion des tags' }).waitFor();
    await picture(page, 'spells-tags-fr-dark');
    const glace = dialog.getByRole('listitem').filter({ hasText: 'Glace' });
    await glace.getByRole('button', { name: 'Modifier le tag' }).click();
    const editing = page.getByRole('dialog', { name: 'Modifier le tag' });
    await editing.getByRole('textbox', { name: 'Nom du tag' }).fill('Givre');
    await editing.getByRole('button', { name: 'Confirmer' }).click();
    await notice(page, 'success', 'Tag mis à jour avec succès.').waitFor();
    await dialog.getByRole('listitem').filter({ hasText: 'Feu' }).getByRole('button', { name: 'Supprimer le tag' }).click();
    await page.getByRole('dialog', { name: 'Supprimer le tag' }).getByRole('button', { name: 'Supprimer', exact: true }).click();
    await notice(page, 'success', 'Tag supprimé avec succès.').waitFor();
    spells = await bookList();
    assert.deepEqual(spells.map(tagNames), [[], [], ['Givre']]);
    await dialog.getByRole('button', { name: 'Retour' }).click();

    // export: a series spell made from the book spell, the book spell linked
    await dialog.getByRole('button', { name: /Boule de feu/ }).click();
    await dialog.getByRole('button', { name: 'Exporter vers la série' }).click();
    await notice(page, 'success', 'Sort exporté vers la série avec succès.').waitFor();
    const seriesSpells = (await serviceCall(run, 'GET', `series/spell/list?seriesid=${seriesId}`, user.token)).spells;
    const exported = seriesSpells.find((spell) => spell.name === 'Boule de feu');
    assert.ok(exported, JSON.stringify(seriesSpells));
    assert.equal(exported.description, long);
    assert.equal((await bookList()).find((spell) => spell.name === 'Boule de feu').seriesSpellId, exported.id);
    await dialog.getByRole('button', { name: 'Exporter vers la série' }).waitFor({ state: 'detached' });
    await dialog.getByRole('button', { name: 'Retour' }).click();
    await dialog.getByRole('button', { name: 'Annuler' }).first().click();
    await dialog.waitFor({ state: 'detached' });

    // the right bar's panel: a spell edited, the saved spell shown, then deleted
    await page.getByRole('button', { name: 'Grimoire', exact: true }).click();
    const panel = page.getByRole('region', { name: 'Grimoire' });
    await panel.getByRole('button', { name: /Gel/ }).click();
    await panel.getByRole('button', { name: 'Modifier' }).click();
    await panel.getByRole('textbox', { name: 'Description', exact: true }).fill('Le froid mord et fige.');
    await picture(page, 'spells-panel-fr-dark');
    await panel.getByRole('button', { name: 'Enregistrer' }).click();
    await notice(page, 'success', 'Sort mis à jour avec succès.').waitFor();
    await panel.getByRole('heading', { name: 'Gel', level: 4 }).waitFor();
    await panel.getByText('Le froid mord et fige.').waitFor();
    assert.equal((await bookList()).find((spell) => spell.name === 'Gel').description, 'Le froid mord et fige.');
    await panel.getByRole('button', { name: 'Supprimer' }).click();
    await page.getByRole('alertdialog', { name: 'Supprimer le sort' }).getByRole('button', { name: 'Supprimer' }).click();
    await eventually(async () => (await bookList()).length === 2);
    assert.deepEqual((await bookList()).map((spell) => spell.name), ['Bouclier', 'Boule de feu']);
  });

  it('on a local book: spells and tags through the local commands, a removed tag gone from every spell', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Carnet local');
    await command(run.program, 'update_book_tool_setting', { data: { bookId, toolName: 'spells', enabled: true } });
    const localList = () => command(run.program, 'get_spell_list', { data: { bookId } });
    const page = await openMain(run);
    const dialog = await openSpellPage(page, 'Carnet local');
    await createSpell(dialog, { name: 'Brume', tags: [['Eau', '#26A69A']] });
    await dialog.getByRole('button', { name: 'Créer', exact: true }).click();
    await dialog.getByRole('button', { name: /Brume/ }).waitFor();
    await createSpell(dialog, { name: 'Pluie', tags: [['Eau'], ['Ciel', '#5C6BC0']] });
    await dialog.getByRole('button', { name: 'Créer', exact: true }).click();
    await dialog.getByRole('button', { name: /Pluie/ }).waitFor();
    let list = await localList();
    assert.deepEqual(list.spells.map(tagNames), [['Eau'], ['Eau', 'Ciel']]);
    assert.deepEqual(list.tags.map((tag) => [tag.name, tag.color]), [['Eau', '#26A69A'], ['Ciel', '#5C6BC0']]);

    await dialog.getByRole('button', { name: 'Gérer les tags' }).click();
    await dialog.getByRole('listitem').filter({ hasText: 'Eau' }).getByRole('button', { name: 'Supprimer le tag' }).click();
    await page.getByRole('dialog', { name: 'Supprimer le tag' }).getByRole('button', { name: 'Supprimer', exact: true }).click();
    await notice(page, 'success', 'Tag supprimé avec succès.').waitFor();
    list = await localList();
    assert.deepEqual(list.spells.map(tagNames), [[], ['Ciel']]);
    for (const spell of list.spells) {
      const detail = await command(run.program, 'get_spell_detail', { data: { spellId: spell.id } });
      assert.ok(!detail.tags.includes(list.tags.find((tag) => tag.name === 'Eau')?.id ?? 'none'));
      assert.equal(detail.tags.length, spell.tags.length);
    }
    await dialog.getByRole('button', { name: 'Retour' }).click();

    await dialog.getByRole('button', { name: /Brume/ }).click();
    await dialog.getByRole('button', { name: 'Supprimer' }).click();
    await page.getByRole('alertdialog', { name: 'Supprimer le sort' }).getByRole('button', { name: 'Supprimer' }).click();
    await eventually(async () => (await localList()).spells.length === 1);
    assert.deepEqual(await run.service.requests({ path: 'spell/add' }), []);
  });

  it('pictures in English: the list, the tag manager, the right-bar panel', async () => {
    const say = texts.en;
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'The Arcana', tools: { spells: true } }] })).books;
    const fire = await serviceCall(run, 'POST', 'spell/tag/add', user.token, { bookId, name: 'Fire', color: '#EF5350' });
    const frost = await serviceCall(run, 'POST', 'spell/tag/add', user.token, { bookId, name: 'Frost', color: '#2196F3' });
    const ward = await serviceCall(run, 'POST', 'spell/tag/add', user.token, { bookId, name: 'Ward', color: '#AB47BC' });
    const spells = [
      ['Fireball', 'A sphere of flame that bursts on impact.', [fire.id]],
      ['Frostbite', 'The cold bites and holds.', [frost.id, ward.id]],
      ['Aegis', 'A wall of light.', [ward.id, fire.id, frost.id]],
    ];
    for (const [name, description, tags] of spells) {
      await serviceCall(run, 'POST', 'spell/add', user.token, { bookId, name, description, appearance: '', tags, powerLevel: 'expert' });
    }
    const page = await openMain(run, { lang: 'en' });
    const dialog = await openSpellPage(page, 'The Arcana', say);
    await dialog.getByRole('button', { name: /Aegis/ }).waitFor();
    await picture(page, 'spells-list-en-dark');
    await dialog.getByRole('button', { name: say.manageTags }).click();
    await dialog.getByRole('heading', { name: 'Tag management' }).waitFor();
    await picture(page, 'spells-tags-en-dark');
    await dialog.getByRole('button', { name: 'Back' }).click();
    await dialog.getByRole('button', { name: 'Cancel' }).first().click();
    await dialog.waitFor({ state: 'detached' });
    await page.getByRole('button', { name: say.page, exact: true }).click();
    const panel = page.getByRole('region', { name: say.page });
    await eventually(async () => (await panel.getByRole('button', { name: /Frostbite/ }).count()) === 1);
    await picture(page, 'spells-panel-en-dark');
  });
});
