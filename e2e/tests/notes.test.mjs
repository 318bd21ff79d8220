// The notes of a book in a series against the stand-in: notes written with
// tags on the book and on the series, filtered by tag, moved to the series
// and back, a book tag deleted while the series is chosen for new notes
// (the book's notes lose it too); the same on a local book of a local
// series, through the local commands with nothing sent to the service; the
// page and the panel in both languages.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { card, libraryShown, libraryUser, localBooks, notice, openMain, picture, serviceCall } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

const texts = {
  fr: {
    settings: 'Paramètres du livre', basicPage: 'Informations de base', page: 'Notes', add: 'Ajouter une note',
    title: 'Titre', content: 'Contenu', addTag: 'Ajouter un tag...', create: 'Créer', confirm: 'Confirmer',
    series: 'Toute la série', book: 'Ce livre', manage: 'Gérer les tags', allTags: 'Tous les tags', back: 'Retour', cancel: 'Annuler',
  },
  en: {
    settings: 'Book settings', basicPage: 'Basic information', page: 'Notes', add: 'Add a note',
    title: 'Title', content: 'Content', addTag: 'Add a tag...', create: 'Create', confirm: 'Confirm',
    series: 'Whole series', book: 'This book', manage: 'Manage tags', allTags: 'All tags', back: 'Back', cancel: 'Cancel',
  },
};

// A book of a series, with its notes switch on, and its series.
async function seriesBook(title, seriesName) {
  const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title, tools: { notes: true } }] })).books;
  const [{ id: seriesId }] = (await run.service.seedLibrary({ series: [{ name: seriesName, bookIds: [bookId] }] })).series;
  return { bookId, seriesId };
}

async function openBook(page, title, series, lang) {
  await libraryShown(page, lang);
  await card(page, series).click();
  await card(page.getByRole('dialog', { name: series }), title).click();
  await page.waitForURL('**/book/*');
}

async function openNotePage(page, say) {
  await page.getByRole('button', { name: say.settings }).click();
  const dialog = page.getByRole('dialog', { name: say.settings });
  await dialog.getByRole('heading', { name: say.basicPage }).waitFor();
  await dialog.getByRole('button', { name: say.page, exact: true }).click();
  await dialog.getByRole('button', { name: say.add }).waitFor();
  return dialog;
}

// The settings window closed by its own button, the first of its "cancel" names.
async function closeSettings(dialog, say) {
  await dialog.getByRole('button', { name: say.cancel, exact: true }).first().click();
  await dialog.waitFor({ state: 'detached' });
}

// A note typed; a tag named in `newTag` is created from the
// filter, those of `pick` chosen among the offered ones.
async function writeNote(scope, say, { title, content, scopeButton, newTag, pick = [] }) {
  await scope.getByRole('button', { name: say.add }).click();
  await scope.getByRole('textbox', { name: say.title, exact: true }).fill(title);
  await scope.getByRole('textbox', { name: say.content, exact: true }).fill(content);
  if (scopeButton) await scope.getByRole('button', { name: scopeButton, exact: true }).click();
  for (const name of pick) {
    await scope.getByRole('textbox', { name: say.addTag }).fill(name.slice(0, 3));
    await scope.getByRole('button', { name, exact: true }).click();
  }
  if (newTag) {
    await scope.getByRole('textbox', { name: say.addTag }).fill(newTag);
    await scope.getByRole('button', { name: `${say.create} "${newTag}"` }).click();
    await scope.getByRole('button', { name: say.confirm, exact: true }).click();
    await scope.getByRole('button', { name: `× ${newTag}` }).waitFor();
  }
}

const rowNames = async (scope) => scope.locator('button.group').evaluateAll((rows) => rows.map((row) => row.querySelector('span span')?.textContent));

// "Port" written on the book with a new tag "Indice", "Légendes" on the
// series with "Indice" and a new "Mythe"; then the store as `list` reads
// it holds both with their owners and tags. Answers the listing.
async function writeBookAndSeriesNotes(page, dialog, say, { list, bookId, seriesId, portContent, editorPicture }) {
  await writeNote(dialog, say, { title: 'Port', content: portContent, newTag: 'Indice' });
  await dialog.getByRole('button', { name: say.create, exact: true }).click();
  await dialog.getByRole('button', { name: /Port/ }).waitFor();
  await writeNote(dialog, say, { title: 'Légendes', content: 'Les anciens.', scopeButton: say.series, pick: ['Indice'], newTag: 'Mythe' });
  if (editorPicture) await picture(page, editorPicture);
  await dialog.getByRole('button', { name: say.create, exact: true }).click();
  await dialog.getByRole('button', { name: /Légendes/ }).waitFor();
  const listed = await list();
  assert.deepEqual(listed.notes.map((note) => [note.title, note.bookId, note.seriesId, note.tags.map((tag) => tag.name)]), [
    ['Port', bookId, null, ['Indice']],
    ['Légendes', null, seriesId, ['Indice', 'Mythe']],
  ]);
  return listed;
}

// The tag selector: "Mythe" leaves "Légendes" alone, "all" both notes.
async function filterByTag(dialog, say) {
  await dialog.getByRole('combobox', { name: say.allTags }).selectOption({ label: 'Mythe' });
  await eventually(async () => JSON.stringify(await rowNames(dialog)) === '["Légendes"]');
  await dialog.getByRole('combobox', { name: say.allTags }).selectOption({ label: say.allTags });
  await eventually(async () => (await rowNames(dialog)).length === 2);
}

// The open note moved to the series and back, each move seen in the store;
// `onSeries` runs while it belongs to the series.
async function moveToSeriesAndBack(dialog, say, { list, noteId, bookId, seriesId, onSeries = async () => {} }) {
  const owner = async () => (await list()).notes.find((note) => note.id === noteId);
  await dialog.getByRole('button', { name: say.series, exact: true }).click();
  await eventually(async () => (await owner()).seriesId === seriesId);
  await onSeries();
  await dialog.getByRole('button', { name: say.book, exact: true }).click();
  await eventually(async () => (await owner()).bookId === bookId);
  await dialog.getByRole('button', { name: say.back, exact: true }).click();
}

// The first tag of the tag manager ("Indice", the book's) deleted while
// the series is the owner chosen for new notes.
async function deleteFirstTag(page, dialog, say) {
  await dialog.getByRole('button', { name: say.manage }).click();
  await dialog.getByRole('button', { name: 'Supprimer le tag' }).first().click();
  await page.getByRole('dialog', { name: 'Supprimer le tag' }).getByRole('button', { name: 'Supprimer', exact: true }).click();
  await notice(page, 'success', 'Tag supprimé avec succès.').waitFor();
}

describe('notes', () => {
  it('on a server book of a series: tags on both owners, filtered, moved and back, a book tag deleted from the series scope', async () => {
    const user = await libraryUser(run);
    const { bookId, seriesId } = await seriesBook('Les Brumes', 'Chroniques');
    const say = texts.fr;
    const page = await openMain(run);
    await openBook(page, 'Les Brumes', 'Chroniques', 'fr');
    const dialog = await openNotePage(page, say);

    const list = async () => serviceCall(run, 'GET', `note/list?bookid=${bookId}&seriesid=${seriesId}`, user.token);
    const listed = await writeBookAndSeriesNotes(page, dialog, say, {
      list, bookId, seriesId, portContent: 'Le port au matin.\nDes mouettes.', editorPicture: 'notes-editor-fr-dark',
    });
    const ownerOf = async (name) => {
      const tags = await serviceCall(run, 'GET', `note/list?bookid=${bookId}`, user.token);
      return tags.tags.some((tag) => tag.name === name) ? 'book' : 'series';
    };
    assert.deepEqual([await ownerOf('Indice'), await ownerOf('Mythe')], ['book', 'series']);
    await filterByTag(dialog, say);
    await picture(page, 'notes-list-fr-dark');

    const port = listed.notes[0].id;
    await dialog.getByRole('button', { name: /Port/ }).click();
    await dialog.getByText('Des mouettes.', { exact: false }).waitFor();
    await picture(page, 'notes-detail-fr-dark');
    await moveToSeriesAndBack(dialog, say, {
      list, noteId: port, bookId, seriesId,
      onSeries: async () => assert.equal((await serviceCall(run, 'GET', `note/list?bookid=${bookId}`, user.token)).notes.length, 0),
    });

    await deleteFirstTag(page, dialog, say);
    const deletion = (await run.service.requests({ path: 'note/tag/delete' }))[0];
    assert.deepEqual([deletion.body.ownerType, deletion.body.ownerId], ['series', seriesId]);
    assert.deepEqual((await serviceCall(run, 'GET', `note/detail?noteid=${port}`, user.token)).tags, []);
    assert.deepEqual((await list()).tags.map((tag) => tag.name), ['Mythe']);

    // the right bar's panel
    await dialog.getByRole('button', { name: say.back, exact: true }).click();
    await closeSettings(dialog, say);
    await page.getByRole('button', { name: 'Notes', exact: true }).click();
    const panel = page.getByRole('region', { name: 'Notes' });
    await panel.getByRole('button', { name: /Légendes/ }).waitFor();
    await panel.getByRole('button', { name: 'Mythe', exact: true }).click();
    await eventually(async () => (await rowNames(panel)).length === 1);
    await picture(page, 'notes-panel-fr-dark');
  });

  it('on a local book of a local series: the same through the local commands, nothing sent to the service', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Carnet local');
    await command(run.program, 'update_book_tool_setting', { data: { bookId, toolName: 'notes', enabled: true } });
    const seriesId = await command(run.program, 'create_series', { data: { name: 'Série locale', description: '', bookIds: [bookId] } });
    const say = texts.fr;
    const page = await openMain(run);
    await openBook(page, 'Carnet local', 'Série locale', 'fr');
    const dialog = await openNotePage(page, say);

    const list = async () => command(run.program, 'get_note_list', { data: { bookId, seriesId } });
    const listed = await writeBookAndSeriesNotes(page, dialog, say, { list, bookId, seriesId, portContent: 'Le port au matin.' });
    const bookTags = (await command(run.program, 'get_note_list', { data: { bookId, seriesId: null } })).tags;
    assert.deepEqual(bookTags.map((tag) => tag.name), ['Indice']);
    await filterByTag(dialog, say);

    const port = listed.notes[0].id;
    await dialog.getByRole('button', { name: /Port/ }).click();
    await dialog.getByText('Le port au matin.').waitFor();
    await moveToSeriesAndBack(dialog, say, { list, noteId: port, bookId, seriesId });

    await deleteFirstTag(page, dialog, say);
    assert.deepEqual((await command(run.program, 'get_note_detail', { data: { noteId: port } })).tags, []);
    const after = await list();
    assert.deepEqual(after.tags.map((tag) => tag.name), ['Mythe']);
    assert.deepEqual(after.notes.map((note) => note.tags.map((tag) => tag.name)), [[], ['Mythe']]);
    const tombstones = await command(run.program, 'get_tombstones_since', { since: 0 });
    assert.deepEqual(tombstones.map((t) => t.table_name), ['note_tags']);

    const noteCalls = (await run.service.requests()).filter((call) => call.path.startsWith('note/'));
    assert.deepEqual(noteCalls, []);
  });

  it('pictures in English: the page, a note written, the panel', async () => {
    const say = texts.en;
    const user = await libraryUser(run);
    const { bookId, seriesId } = await seriesBook('The Mists', 'Chronicles');
    const clue = await serviceCall(run, 'POST', 'note/tag/add', user.token, { ownerType: 'book', ownerId: bookId, name: 'Clue', color: '#2196F3' });
    const lore = await serviceCall(run, 'POST', 'note/tag/add', user.token, { ownerType: 'series', ownerId: seriesId, name: 'Lore', color: '#FFA726' });
    for (const [title, ownerType, ownerId, tags] of [
      ['Harbour at dawn', 'book', bookId, [clue.id]], ['The old gods', 'series', seriesId, [lore.id, clue.id]], ['Names', 'book', bookId, []],
    ]) {
      await serviceCall(run, 'POST', 'note/add', user.token, { ownerType, ownerId, title, content: `${title}: what we know so far.`, tags });
    }
    const page = await openMain(run, { lang: 'en' });
    await openBook(page, 'The Mists', 'Chronicles', 'en');
    const dialog = await openNotePage(page, say);
    await eventually(async () => (await rowNames(dialog)).length === 3);
    await picture(page, 'notes-list-en-dark');
    await closeSettings(dialog, say);
    await page.getByRole('button', { name: 'Notes', exact: true }).click();
    const panel = page.getByRole('region', { name: 'Notes' });
    await eventually(async () => (await rowNames(panel)).length === 3);
    await picture(page, 'notes-panel-en-dark');
    const again = await openNotePage(page, say);
    await writeNote(again, say, { title: 'Tides', content: 'High at noon.', pick: ['Lore'] });
    await picture(page, 'notes-editor-en-dark');
  });
});
