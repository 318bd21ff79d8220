// The home screen's library against the stand-in: server and local books
// in their sections, search, creation in each storage mode, opening and
// deleting, and the same library offline after the PIN.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { bookPageShown, card, libraryShown, libraryUser, localBooks, notice, openMain, openOffline, section } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

// Two server books (one published), a series of one server book, and one local book.
async function seedLibrary() {
  const { books } = await run.service.seedLibrary({
    books: [{ title: 'Les Brumes' }, { title: 'Le Phare', isPublished: true }, { title: 'Tome des ombres' }],
  });
  await run.service.seedLibrary({ series: [{ name: 'Chroniques du Nord', bookIds: [books[2].bookId] }] });
  const [localId] = await localBooks(run, 'Carnet local');
  return { server: books, localId };
}

const countOf = async (region, side) => Number(await region.locator(`[data-count="${side}"]`).textContent());

// Fills the new book form in the given storage mode and sends it; answers the form.
async function createBook(page, mode, title) {
  await page.getByRole('button', { name: 'Ajouter une œuvre' }).click();
  await page.getByRole('button', { name: /^Création d'une œuvre littéraire/ }).click();
  const form = page.getByRole('dialog', { name: 'Ajouter un nouvel oeuvre' });
  await form.getByRole('radio', { name: new RegExp(`^${mode}`) }).click();
  await form.getByPlaceholder('Titre du livre').fill(title);
  await form.getByPlaceholder('Sous-titre (optionnel)').fill('Premier jet');
  await form.getByRole('button', { name: 'Ajouter', exact: true }).click();
  return form;
}

const syncStatusOf = (page, bookId) => page.locator(`[data-book-id="${bookId}"] [data-sync-status]`).getAttribute('data-sync-status');
const uploadFailed = "Le livre a été créé localement mais l'envoi sur le serveur a échoué.";

describe('library', () => {
  it('shows server and local books in their sections with their counts, and searches them', async () => {
    await libraryUser(run);
    const { localId } = await seedLibrary();
    const page = await openMain(run);
    await libraryShown(page);
    const inProgress = section(page, 'En cours');
    const published = section(page, 'Publiés');
    for (const title of ['Les Brumes', 'Carnet local', 'Chroniques du Nord']) await card(inProgress, title).waitFor();
    await card(published, 'Le Phare').waitFor();
    assert.deepEqual([await countOf(inProgress, 'server'), await countOf(inProgress, 'local')], [2, 1]);
    assert.deepEqual([await countOf(published, 'server'), await published.locator('[data-count="local"]').count()], [1, 0]);
    assert.equal(await inProgress.locator(`[data-book-id="${localId}"] [data-sync-status]`).getAttribute('data-sync-status'), 'local-only');
    await card(inProgress, 'Chroniques du Nord').getByText('1 livre').waitFor();

    const search = page.getByRole('searchbox', { name: 'Recherchez dans votre bibliothèque...' });
    await search.fill('phare');
    await card(published, 'Le Phare').waitFor();
    await inProgress.waitFor({ state: 'detached' });
    // a series stays when one of its books matches
    await search.fill('OMBRES');
    await card(section(page, 'En cours'), 'Chroniques du Nord').waitFor();
    assert.equal(await card(page, 'Les Brumes').count(), 0);
    await search.fill('introuvable');
    await page.getByRole('heading', { name: "Bienvenue à votre atelier d'écriture!" }).waitFor();
    assert.equal(await page.getByRole('heading', { name: 'Bibliothèque' }).count(), 0);
  });

  it('creates a book on the server, locally and in both places', async () => {
    await libraryUser(run);
    const page = await openMain(run);
    await libraryShown(page);
    const create = (mode, title) => createBook(page, mode, title);

    // a one-character title is refused and nothing is sent
    const refused = await create('Serveur', 'A');
    await notice(page, 'error', 'Le titre est trop court. Minimum 2 caractères requis').waitFor();
    assert.deepEqual(await run.service.requests({ path: 'book/add' }), []);
    await refused.getByRole('button', { name: 'Annuler' }).first().click();

    await (await create('Serveur', 'Sur le serveur')).waitFor({ state: 'detached' });
    const [added] = await run.service.requests({ path: 'book/add' });
    assert.deepEqual(added.body, { title: 'Sur le serveur', subTitle: 'Premier jet', serie: 0 });
    await card(page, 'Sur le serveur').waitFor();

    await (await create('Local', 'Sur cette machine')).waitFor({ state: 'detached' });
    await card(page, 'Sur cette machine').waitFor();
    assert.deepEqual((await command(run.program, 'get_books')).map((book) => book.title), ['Sur cette machine']);
    assert.equal((await run.service.library()).books.length, 1, 'a local book stays off the server');

    await (await create('Les deux', 'Des deux côtés')).waitFor({ state: 'detached' });
    const both = (await command(run.program, 'get_books')).find((book) => book.title === 'Des deux côtés');
    const [upload] = await run.service.requests({ path: 'book/sync/upload' });
    assert.equal(upload.body.book.velkBooks[0].book_id, both.bookId);
    assert.equal((await run.service.library()).books.find((book) => book.bookId === both.bookId)?.title, 'Des deux côtés');
    const cards = page.locator(`[data-book-id="${both.bookId}"]`);
    await eventually(async () => (await cards.count()) === 1 && (await syncStatusOf(page, both.bookId)) === 'synced', {
      describe: () => 'one card of the book, its badge synced',
    });
    await page.locator('[aria-busy="true"]').waitFor({ state: 'detached' });
    assert.equal(await cards.count(), 1);
    assert.equal(await notice(page, 'error', uploadFailed).count(), 0);
  });

  it('keeps a book made for both places on this machine when the server refuses its upload', async () => {
    await libraryUser(run);
    await run.service.control({ rules: [{ path: 'book/sync/upload', respond: { status: 500, body: { message: 'Panne du service.' } } }] });
    const page = await openMain(run);
    await libraryShown(page);
    await createBook(page, 'Les deux', 'Des deux côtés');
    await notice(page, 'error', uploadFailed).waitFor();
    const [local] = await command(run.program, 'get_books');
    assert.equal(local.title, 'Des deux côtés');
    assert.equal((await run.service.requests({ path: 'book/sync/upload' })).length, 1);
    assert.deepEqual((await run.service.library()).books, []);
    await eventually(async () => (await syncStatusOf(page, local.bookId)) === 'local-only');
  });

  it('opens a book on the book page, and deletes one after the confirmation', async () => {
    await libraryUser(run);
    const { server } = await seedLibrary();
    const page = await openMain(run);
    await libraryShown(page);
    await card(page, 'Les Brumes').click();
    await page.waitForURL(`**/book/${server[0].bookId}`);
    await bookPageShown(page, 'Les Brumes');
    await page.goBack();
    await libraryShown(page);

    await card(page, 'Les Brumes').hover();
    await page.getByRole('button', { name: 'Supprimer Les Brumes' }).click();
    const question = page.getByRole('alertdialog', { name: 'Suppression du livre' });
    await question.getByText('Vous être sur le point de supprimer votre livre définitivement.').waitFor();
    await question.getByRole('button', { name: 'Annuler' }).click();
    assert.deepEqual(await run.service.requests({ path: 'book/delete' }), []);

    await card(page, 'Les Brumes').hover();
    await page.getByRole('button', { name: 'Supprimer Les Brumes' }).click();
    await question.getByRole('button', { name: 'Supprimer' }).click();
    await question.waitFor({ state: 'detached' });
    await card(page, 'Les Brumes').waitFor({ state: 'detached' });
    const [deleted] = await run.service.requests({ path: 'book/delete', method: 'DELETE' });
    assert.equal(deleted.body.id, server[0].bookId);
    assert.ok(Math.abs(deleted.body.deletedAt - Date.now() / 1000) < 120, 'the deletion time is in seconds');
    assert.equal((await run.service.library()).books.some((book) => book.bookId === server[0].bookId), false);

    // a book of this machine only goes through the local command
    await card(page, 'Carnet local').hover();
    await page.getByRole('button', { name: 'Supprimer Carnet local' }).click();
    await question.getByRole('button', { name: 'Supprimer' }).click();
    await card(page, 'Carnet local').waitFor({ state: 'detached' });
    assert.deepEqual(await command(run.program, 'get_books'), []);
    assert.equal((await run.service.requests({ path: 'book/delete' })).length, 1);
  });

  it('works offline after the PIN: the local books, a new local book, opening and deleting', async () => {
    await libraryUser(run);
    await localBooks(run, 'Carnet de route', 'Brouillon');
    const page = await openOffline(run);
    const inProgress = section(page, 'En cours');
    await card(inProgress, 'Carnet de route').waitFor();
    assert.equal(await inProgress.locator('[data-count="server"]').count(), 0, 'no server count offline');
    assert.equal(await countOf(inProgress, 'local'), 2);

    await page.getByRole('button', { name: 'Ajouter une œuvre' }).click();
    await page.getByRole('button', { name: /^Création d'une œuvre littéraire/ }).click();
    const form = page.getByRole('dialog', { name: 'Ajouter un nouvel oeuvre' });
    assert.equal(await form.getByRole('radio', { name: /^Serveur/ }).isDisabled(), true);
    assert.equal(await form.getByRole('radio', { name: /^Local/ }).getAttribute('aria-checked'), 'true');
    await form.getByPlaceholder('Titre du livre').fill('Écrit sans réseau');
    await form.getByRole('button', { name: 'Ajouter', exact: true }).click();
    await card(page, 'Écrit sans réseau').waitFor();

    await card(page, 'Brouillon').hover();
    await page.getByRole('button', { name: 'Supprimer Brouillon' }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Supprimer' }).click();
    await card(page, 'Brouillon').waitFor({ state: 'detached' });

    await card(page, 'Carnet de route').click();
    await page.waitForURL('**/book/*');
    await bookPageShown(page, 'Carnet de route');
    assert.deepEqual((await command(run.program, 'get_books')).map((book) => book.title).sort(), ['Carnet de route', 'Écrit sans réseau']);
    const served = (await run.service.requests()).filter((call) => call.path.startsWith('book'));
    assert.deepEqual(served, [], 'nothing of the library went to the server');
  });
});
