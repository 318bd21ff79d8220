// The open book's settings against the stand-in: the basic information with
// its cover, the guideline read back, the tool switches and the right bar,
// and an edit of a book kept on both sides reaching its local copy in order.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { coverPng, libraryShown, libraryUser, localBooks, notice, openBookSettings, openMain } from '../support/library.mjs';
import { eventually, tracePage } from '../support/page-trace.mjs';

const run = useProgram();

const stored = async (bookId) => (await run.service.library()).books.find((book) => book.bookId === bookId);

describe('book settings', () => {
  it('refuses an empty title, saves the basic information, uploads and removes the cover', async () => {
    await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Les Brumes' }] })).books;
    const page = await openMain(run);
    const dialog = await openBookSettings(page, 'Les Brumes');

    const title = dialog.getByRole('textbox', { name: 'Titre', exact: true });
    await title.fill('');
    await dialog.getByRole('button', { name: 'Enregistrer' }).click();
    await notice(page, 'error', 'Le titre est obligatoire.').waitFor();
    assert.deepEqual(await run.service.requests({ path: 'book/basic-information', method: 'POST' }), []);

    await title.fill('Les Brumes du nord');
    await dialog.getByRole('textbox', { name: 'Résumé' }).fill('Un hiver sans fin.');
    await dialog.getByRole('spinbutton', { name: 'Nombre de mots' }).fill('85000');
    await dialog.getByRole('button', { name: 'Enregistrer' }).click();
    await notice(page, 'success', 'Informations de base mises à jour avec succès.').waitFor();
    const book = await stored(bookId);
    assert.deepEqual([book.title, book.summary, book.desiredWordCount], ['Les Brumes du nord', 'Un hiver sans fin.', 85000]);

    // a refused upload shows the service's message and keeps the drop zone
    await run.service.control({ rules: [{ path: 'book/cover', respond: { status: 507, body: { message: 'Stockage plein.' } }, times: 1 }] });
    const picture = { name: 'cover.png', mimeType: 'image/png', buffer: coverPng() };
    await dialog.locator('[data-testid="cover-file"]').setInputFiles(picture);
    await notice(page, 'error', 'Stockage plein.').waitFor();
    await dialog.getByTestId('cover-drop-zone').waitFor();
    assert.equal(await dialog.getByRole('img', { name: 'Couverture actuelle' }).count(), 0);

    await dialog.locator('[data-testid="cover-file"]').setInputFiles(picture);
    const preview = dialog.getByRole('img', { name: 'Couverture actuelle' });
    await preview.waitFor();
    assert.match(await preview.getAttribute('src'), /^data:image\/png;base64,/);
    const [upload] = (await run.service.requests({ path: 'book/cover' })).slice(-1);
    assert.deepEqual([upload.query.bookid, upload.query.plateforme, upload.body.fields.bookId, upload.body.files.picture.contentType], [bookId, 'desktop', bookId, 'image/png']);
    assert.equal((await stored(bookId)).coverImage, picture.buffer.toString('base64'));

    await dialog.getByRole('button', { name: 'Image couverture ×' }).click();
    await dialog.getByTestId('cover-drop-zone').waitFor();
    assert.equal((await stored(bookId)).coverImage, '');
  });

  it('saves the guideline and reads it back', async () => {
    await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Les Brumes' }] })).books;
    const page = await openMain(run);
    let dialog = await openBookSettings(page, 'Les Brumes');
    await dialog.getByRole('button', { name: 'Ligne directrice' }).click();
    await dialog.getByRole('textbox', { name: 'Ton', exact: true }).fill('Sombre et lent');
    await dialog.getByRole('textbox', { name: 'Public cible' }).fill('Adultes');
    await dialog.getByRole('button', { name: 'Enregistrer' }).click();
    await notice(page, 'success', 'Ligne directrice sauvegardée avec succès.').waitFor();
    const guideline = (await stored(bookId)).guideLine;
    assert.deepEqual([guideline.tone, guideline.intendedAudience, guideline.themes], ['Sombre et lent', 'Adultes', '']);

    await dialog.getByRole('button', { name: 'Annuler' }).first().click();
    await page.getByRole('button', { name: 'Paramètres du livre' }).click();
    dialog = page.getByRole('dialog', { name: 'Paramètres du livre' });
    await dialog.getByRole('button', { name: 'Ligne directrice' }).click();
    await eventually(async () => (await dialog.getByRole('textbox', { name: 'Ton', exact: true }).inputValue()) === 'Sombre et lent');
    assert.equal(await dialog.getByRole('textbox', { name: 'Public cible' }).inputValue(), 'Adultes');
  });

  it('switches a tool on and off, and the right bar follows', async () => {
    await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Les Brumes' }] })).books;
    const page = await openMain(run);
    const dialog = await openBookSettings(page, 'Les Brumes');
    await dialog.getByRole('button', { name: 'Personnages' }).click();
    // the character page reads the switch with its list: wait for that answer
    await eventually(async () => (await run.service.requests({ path: 'character/list' })).length === 1);
    await dialog.locator('[role="status"][aria-busy="true"]').waitFor({ state: 'detached' });
    const toggle = dialog.getByRole('switch', { name: 'Personnages' });
    assert.equal(await toggle.getAttribute('aria-checked'), 'false');
    await toggle.click();
    await eventually(async () => (await toggle.getAttribute('aria-checked')) === 'true');
    assert.equal((await stored(bookId)).tools.characters, true);
    const component = page.getByRole('button', { name: 'Personnage', exact: true });
    await component.waitFor();
    await toggle.click();
    await eventually(async () => (await toggle.getAttribute('aria-checked')) === 'false');
    assert.equal((await stored(bookId)).tools.characters, false);
    await component.waitFor({ state: 'detached' });
    const [on, off] = await run.service.requests({ path: 'book/tool-setting' });
    assert.deepEqual([on.method, on.body, off.body.enabled], ['PATCH', { bookId, toolName: 'characters', enabled: true }, false]);
  });

  it('on a local book, switches tools through the local command and refuses the assistant', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Carnet local');
    const page = await openMain(run);
    const dialog = await openBookSettings(page, 'Carnet local');
    await dialog.getByRole('button', { name: 'Notes', exact: true }).click();
    await dialog.getByRole('switch', { name: 'Notes' }).click();
    await eventually(async () => (await command(run.program, 'get_book_basic_information', { bookId })).tools.notes === true);
    await dialog.getByRole('button', { name: 'Sorvane (IA)' }).click();
    await dialog.getByRole('switch', { name: 'Sorvane (IA)' }).click();
    await notice(page, 'error', "Sorvane n'est pas disponible hors ligne.").waitFor();
    assert.deepEqual(await run.service.requests({ path: 'book/tool-setting' }), []);
  });

  it('sends an edit of a book kept on both sides to the server, then to its local copy, in order', async () => {
    await libraryUser(run);
    // the local copy and the server's book share the id, as after a synchronisation
    const [bookId] = await localBooks(run, 'Copie');
    await run.service.seedLibrary({ books: [{ bookId, title: 'Copie' }] });
    const page = await openMain(run);
    const steps = tracePage(page, run.standIn.url);
    // a change is queued only once the library knows the local copy: its
    // badge leaves "server only" when the local lists are read
    await libraryShown(page);
    await page.locator('[data-sync-status]:not([data-sync-status="server-only"])').waitFor();
    const dialog = await openBookSettings(page, 'Copie');
    const title = dialog.getByRole('textbox', { name: 'Titre', exact: true });
    for (const next of ['Copie révisée', 'Copie finale']) {
      await title.fill(next);
      await dialog.getByRole('button', { name: 'Enregistrer' }).click();
    }
    await eventually(async () => (await command(run.program, 'get_book_basic_information', { bookId })).title === 'Copie finale');
    assert.equal((await stored(bookId)).title, 'Copie finale');
    const order = steps.filter((step) => step === 'POST book/basic-information' || step === 'update_book_basic_info');
    assert.deepEqual(order.filter((step) => step === 'update_book_basic_info').length, 2);
    assert.ok(order.indexOf('POST book/basic-information') < order.indexOf('update_book_basic_info'), order.join(', '));
    const sent = await run.service.requests({ path: 'book/basic-information', method: 'POST' });
    assert.deepEqual(sent.map((call) => call.body.title), ['Copie révisée', 'Copie finale']);
  });
});
