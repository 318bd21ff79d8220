// The book settings after an offline start unlocked with the PIN: the pages
// work on the local database and send nothing to the service, but for a
// cover picture, which only the service keeps.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { card, coverPng, libraryUser, localBooks, notice, noticeAfter, openBookSettings, openOffline } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

const sent = async () => (await run.service.requests()).map((call) => `${call.method} ${call.path}`);
const nothingSent = async () => assert.deepEqual(await sent(), []);

// A returning user's local books (and what the service holds, when given),
// the program started offline: the service has been asked for the user and
// nothing else, and its log starts empty from here.
async function offlineLibrary(titles, seedService = async () => {}) {
  await libraryUser(run);
  const ids = await localBooks(run, ...titles);
  await seedService(ids);
  const page = await openOffline(run);
  assert.deepEqual([...new Set(await sent())], ['GET user/infos']);
  await run.service.clearLog();
  return { page, ids };
}

describe('book settings offline', () => {
  it('refuses an empty title, saves the basic information and the guideline on this machine', async () => {
    const { page, ids: [bookId] } = await offlineLibrary(['Carnet de route']);
    let dialog = await openBookSettings(page, 'Carnet de route');
    const save = dialog.getByRole('button', { name: 'Enregistrer' });

    const title = dialog.getByRole('textbox', { name: 'Titre', exact: true });
    await title.fill('');
    await save.click();
    await notice(page, 'error', 'Le titre est obligatoire.').waitFor();
    assert.equal((await command(run.program, 'get_book_basic_information', { bookId })).title, 'Carnet de route');

    await title.fill('Carnet de voyage');
    await dialog.getByRole('textbox', { name: 'Sous-titre', exact: true }).fill('Tome 1');
    await dialog.getByRole('textbox', { name: 'Résumé' }).fill('Un hiver sans fin.');
    await dialog.getByLabel('Date de publication').fill('2027-03-01');
    await dialog.getByRole('spinbutton', { name: 'Nombre de mots' }).fill('85000');
    await noticeAfter(page, 'success', 'Informations de base mises à jour avec succès.', () => save.click());
    const stored = await command(run.program, 'get_book_basic_information', { bookId });
    assert.deepEqual(
      [stored.title, stored.subTitle, stored.summary, stored.publicationDate, stored.desiredWordCount],
      ['Carnet de voyage', 'Tome 1', 'Un hiver sans fin.', '2027-03-01', 85000],
    );

    await dialog.getByRole('button', { name: 'Ligne directrice' }).click();
    await dialog.getByRole('textbox', { name: 'Ton', exact: true }).fill('Sombre et lent');
    await dialog.getByRole('textbox', { name: 'Public cible' }).fill('Adultes');
    await noticeAfter(page, 'success', 'Ligne directrice sauvegardée avec succès.', () => save.click());
    const guideline = await command(run.program, 'get_guideline', { data: { id: bookId } });
    assert.deepEqual([guideline.tone, guideline.intendedAudience, guideline.themes], ['Sombre et lent', 'Adultes', '']);

    // closed and opened again, both pages read what was stored
    await dialog.getByRole('button', { name: 'Annuler' }).first().click();
    await dialog.waitFor({ state: 'detached' });
    await page.getByRole('button', { name: 'Paramètres du livre' }).click();
    dialog = page.getByRole('dialog', { name: 'Paramètres du livre' });
    assert.equal(await dialog.getByRole('textbox', { name: 'Titre', exact: true }).inputValue(), 'Carnet de voyage');
    await dialog.getByRole('button', { name: 'Ligne directrice' }).click();
    await eventually(async () => (await dialog.getByRole('textbox', { name: 'Ton', exact: true }).inputValue()) === 'Sombre et lent');
    assert.equal(await dialog.getByRole('textbox', { name: 'Public cible' }).inputValue(), 'Adultes');
    await nothingSent();
  });

  it('switches a tool on and off, and the right bar follows', async () => {
    const { page, ids: [bookId] } = await offlineLibrary(['Carnet de route']);
    const dialog = await openBookSettings(page, 'Carnet de route', { settingsPage: 'Personnages' });
    await dialog.locator('[role="status"][aria-busy="true"]').waitFor({ state: 'detached' });
    const toggle = dialog.getByRole('switch', { name: 'Personnages' });
    const component = page.getByRole('button', { name: 'Personnage', exact: true });
    assert.equal(await toggle.getAttribute('aria-checked'), 'false');
    assert.equal(await component.count(), 0);

    await toggle.click();
    await component.waitFor();
    assert.equal((await command(run.program, 'get_book_basic_information', { bookId })).tools.characters, true);
    await toggle.click();
    await component.waitFor({ state: 'detached' });
    assert.equal(await toggle.getAttribute('aria-checked'), 'false');
    assert.equal((await command(run.program, 'get_book_basic_information', { bookId })).tools.characters, false);
    await nothingSent();
  });

  // A cover is kept by the service only, so even a local book's picture is
  // sent there; with the network gone the page says so and keeps no picture.
  it('shows the cover drop zone of a local book and keeps no picture the service could not take', async () => {
    const { page, ids: [bookId] } = await offlineLibrary(['Carnet de route']);
    await run.service.control({ rules: [{ path: 'book/cover', drop: true }] });
    const dialog = await openBookSettings(page, 'Carnet de route');
    const zone = dialog.getByTestId('cover-drop-zone');
    await zone.waitFor();
    await dialog.locator('[data-testid="cover-file"]').setInputFiles({ name: 'cover.png', mimeType: 'image/png', buffer: coverPng() });
    await notice(page, 'error', 'Une erreur inconnue est survenue.').waitFor();
    await zone.waitFor();
    assert.equal(await dialog.getByRole('img', { name: 'Couverture actuelle' }).count(), 0);
    assert.equal((await command(run.program, 'get_book_basic_information', { bookId })).coverImage, '');
    assert.deepEqual(await sent(), ['POST book/cover']);
  });

  it('lists no book of the server alone; a book kept on both sides is edited in its local copy', async () => {
    // the local copy shares its id with the server's book, as after a synchronisation
    const { page, ids: [bookId] } = await offlineLibrary(['Copie'], ([id]) =>
      run.service.seedLibrary({ books: [{ bookId: id, title: 'Copie' }, { title: 'Seulement en ligne' }] }));
    await card(page, 'Copie').waitFor();
    assert.equal(await card(page, 'Seulement en ligne').count(), 0);

    const dialog = await openBookSettings(page, 'Copie');
    await dialog.getByRole('textbox', { name: 'Titre', exact: true }).fill('Copie révisée');
    await noticeAfter(page, 'success', 'Informations de base mises à jour avec succès.', () => dialog.getByRole('button', { name: 'Enregistrer' }).click());
    assert.equal((await command(run.program, 'get_book_basic_information', { bookId })).title, 'Copie révisée');
    assert.equal((await run.service.library()).books.find((book) => book.bookId === bookId).title, 'Copie');
    await nothingSent();
  });
});
