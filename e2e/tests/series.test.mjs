// Series from the home screen against the stand-in: created with books,
// books added, reordered and removed, renamed, and deleted.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { card, libraryShown, libraryUser, localBooks, notice, openMain } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

const rowsOf = async (dialog) => dialog.locator('ol li').evaluateAll((items) => items.map((item) => item.textContent.trim()));
const seriesOnServer = async () => (await run.service.library()).series;

describe('series', () => {
  it('is created with books, gains, reorders and loses books, is renamed and deleted', async () => {
    await libraryUser(run);
    const { books } = await run.service.seedLibrary({ books: [{ title: 'Tome un' }, { title: 'Tome deux' }, { title: 'Tome trois' }] });
    const page = await openMain(run);
    await libraryShown(page);

    await page.getByRole('button', { name: 'Ajouter une œuvre' }).click();
    await page.getByRole('button', { name: /^Création d'une série/ }).click();
    const form = page.getByRole('dialog', { name: 'Créer une nouvelle série' });
    await form.getByPlaceholder('Ex: Les Chroniques de...').fill('S');
    await form.getByRole('button', { name: 'Créer', exact: true }).click();
    await notice(page, 'error', 'Le nom est trop court. Minimum 2 caractères requis.').waitFor();
    await form.getByPlaceholder('Ex: Les Chroniques de...').fill('La Saga');
    await form.getByRole('checkbox', { name: /Tome deux/ }).click();
    await form.getByRole('checkbox', { name: /Tome un/ }).click();
    await form.getByText('Livres à inclure (2 sélectionné(s))').waitFor();
    await form.getByRole('button', { name: 'Créer', exact: true }).click();
    await notice(page, 'success', 'Série créée avec succès.').waitFor();
    const [created] = await run.service.requests({ path: 'series/add' });
    assert.deepEqual(created.body, { name: 'La Saga', description: null, bookIds: [books[1].bookId, books[0].bookId] });

    const seriesCard = card(page, 'La Saga');
    await seriesCard.getByText('2 livres').waitFor();
    await seriesCard.click();
    const detail = page.getByRole('dialog', { name: 'La Saga' });
    await detail.getByRole('button', { name: 'Tome deux', exact: true }).waitFor();
    await detail.getByRole('button', { name: 'Paramètres de la série' }).click();
    const settings = page.getByRole('dialog', { name: 'Paramètres de la série' });
    await settings.getByRole('heading', { name: 'Informations de base' }).waitFor();
    await eventually(async () => (await settings.getByRole('textbox', { name: 'Nom de la série' }).inputValue()) === 'La Saga');

    await settings.getByRole('button', { name: 'Œuvres', exact: true }).click();
    await settings.getByText('Livres dans la série (2)').waitFor();
    assert.deepEqual(await rowsOf(settings), ['1Tome deux', '2Tome un']);
    await settings.getByRole('combobox', { name: 'Ajouter un livre' }).selectOption({ label: 'Tome trois' });
    await settings.getByRole('button', { name: 'Ajouter un livre' }).click();
    await settings.getByText('Livres dans la série (3)').waitFor();
    assert.equal(await settings.getByRole('button', { name: 'Monter' }).first().isDisabled(), true);
    assert.equal(await settings.getByRole('button', { name: 'Descendre' }).last().isDisabled(), true);

    await settings.locator(`li[data-book-id="${books[2].bookId}"]`).getByRole('button', { name: 'Monter' }).click();
    await eventually(async () => (await rowsOf(settings)).join('|') === '1Tome deux|2Tome trois|3Tome un');
    const [reorder] = await run.service.requests({ path: 'series/book/reorder' });
    assert.deepEqual(reorder.body.booksOrder.map((entry) => entry.order), [1, 2, 3]);
    await settings.locator(`li[data-book-id="${books[1].bookId}"]`).getByRole('button', { name: 'Retirer de la série' }).click();
    await eventually(async () => (await rowsOf(settings)).join('|') === '1Tome trois|2Tome un');
    const [saga] = await seriesOnServer();
    assert.deepEqual(saga.bookIds, [books[2].bookId, books[0].bookId]);

    await settings.getByRole('button', { name: 'Informations', exact: true }).click();
    await settings.getByRole('textbox', { name: 'Nom de la série' }).fill('La Grande Saga');
    await settings.getByRole('button', { name: 'Enregistrer' }).click();
    await notice(page, 'success', 'Série mise à jour avec succès.').waitFor();
    assert.equal((await seriesOnServer())[0].name, 'La Grande Saga');

    await settings.getByRole('button', { name: 'Supprimer la série' }).click();
    const question = page.getByRole('alertdialog', { name: 'Supprimer la série' });
    await question.getByRole('button', { name: 'Supprimer' }).click();
    // the window starts again once the deletion is done
    await eventually(async () => (await seriesOnServer()).length === 0);
    const [deleted] = await run.service.requests({ path: 'series/delete' });
    assert.equal(deleted.body.seriesId, saga.id);
    await libraryShown(page);
    await card(page, 'Tome trois').waitFor();
    assert.equal(await card(page, 'La Grande Saga').count(), 0);
  });

  it('keeps a series of this machine on the local database while online', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Carnet');
    const seriesId = await command(run.program, 'create_series', { data: { name: 'Série locale', description: '', bookIds: [bookId] } });
    const page = await openMain(run);
    await libraryShown(page);
    await card(page, 'Série locale').click();
    await page.getByRole('dialog', { name: 'Série locale' }).getByRole('button', { name: 'Paramètres de la série' }).click();
    const settings = page.getByRole('dialog', { name: 'Paramètres de la série' });
    const name = settings.getByRole('textbox', { name: 'Nom de la série' });
    await eventually(async () => (await name.inputValue()) === 'Série locale');
    await name.fill('Série renommée');
    await settings.getByRole('button', { name: 'Enregistrer' }).click();
    await notice(page, 'success', 'Série mise à jour avec succès.').waitFor();
    assert.equal((await command(run.program, 'get_series_detail', { data: { seriesId } })).name, 'Série renommée');
    assert.deepEqual((await run.service.requests()).filter((call) => call.path.startsWith('series/') && call.path !== 'series/list' && call.path !== 'series/synced'), []);
  });
});
