// The chapter list of the left bar against the web service: the book's
// introduction, the sheet, chapters added, retitled, renumbered and removed
// after the danger confirmation.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { editorOf, openBookPage, serverBook, settle } from '../support/books.mjs';
import { returningUser } from '../support/commands.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

const chaptersOnServer = (user) => run.standIn.store.chapters.snapshot(user.id).map(({ title, chapterOrder }) => [title, chapterOrder]).sort();

describe('chapter list', () => {
  it('creates the sheet and chapters, retitles, renumbers and removes one', async () => {
    const user = await returningUser(run, { pin: '2468' });
    const book = await serverBook(run);
    const page = await openBookPage(run, book.bookId);
    await page.getByRole('heading', { name: 'Bienvenue sur Inkarn' }).waitFor();
    await settle(page);
    await saveScreenshot(page, 'book-introduction-fr');

    await page.getByRole('button', { name: 'Structure' }).click();
    const list = page.getByTestId('chapter-list');
    await list.getByPlaceholder('Créer ta feuille').click();
    await list.getByRole('button', { name: 'Créer' }).click();
    const explanation = page.getByRole('alertdialog', { name: 'Créer une feuille' });
    await explanation.getByRole('button', { name: 'Confirmer' }).click();
    await editorOf(page).waitFor();
    assert.deepEqual(chaptersOnServer(user), [['Les Marées', -1]]);

    const add = list.getByPlaceholder('+ Ajouter un chapitre');
    await add.fill('');
    await list.getByRole('button', { name: 'Créer' }).click();
    await page.getByText('Le nom du chapitre est requis.').waitFor();
    for (const title of ['Le départ', "L'arrivée"]) {
      await add.fill(title);
      await add.press('Enter');
      await list.getByRole('button', { name: title }).waitFor();
    }
    await eventually(() => chaptersOnServer(user).length === 3);
    assert.deepEqual(chaptersOnServer(user), [["L'arrivée", 2], ['Le départ', 1], ['Les Marées', -1]]);
    assert.match(page.url(), new RegExp(`/book/${book.bookId}/chapter/`));

    const first = list.locator('li', { hasText: 'Le départ' });
    await first.hover();
    await first.getByRole('button', { name: 'Modifier' }).click();
    // in edit mode the title is the field's value
    const editing = list.locator('li', { has: page.getByRole('textbox', { name: 'Modifier' }) });
    await editing.getByRole('textbox').fill('Le grand départ');
    await editing.getByRole('button', { name: '+1' }).click();
    await editing.getByRole('button', { name: '+1' }).click();
    await editing.getByRole('button', { name: 'Confirmer' }).click();
    await page.getByText('Chapitre mis à jour avec succès.').waitFor();
    assert.deepEqual(chaptersOnServer(user), [["L'arrivée", 2], ['Le grand départ', 3], ['Les Marées', -1]]);
    const shown = await list.locator('li').allInnerTexts();
    assert.deepEqual(shown.map((text) => text.replace(/\s+/g, ' ').trim()), ['Les Marées', "2 L'arrivée", '3 Le grand départ']);

    const second = list.locator('li', { hasText: "L'arrivée" });
    await second.hover();
    await second.getByRole('button', { name: 'Supprimer' }).click();
    const danger = page.getByRole('alertdialog', { name: 'Supprimer le chapitre' });
    assert.equal(await danger.getAttribute('data-type'), 'danger');
    await danger.getByText('Vous êtes sur le point de supprimer un chapitre').waitFor();
    await danger.getByRole('button', { name: 'Confirmer' }).click();
    await second.waitFor({ state: 'detached' });
    assert.deepEqual(chaptersOnServer(user), [['Le grand départ', 3], ['Les Marées', -1]]);
    const [removal] = (await run.service.requests({ path: 'chapter/remove' })).filter((request) => request.method === 'DELETE');
    assert.ok(Math.abs(removal.body.deletedAt - Date.now() / 1000) < 120, 'the deletion time travels in seconds');
    await settle(page);
    await saveScreenshot(page, 'chapter-list-fr');
  });
});
