// The change queue of a book kept on both sides: an edit made online that
// the local copy cannot take is reported on screen, and the edits after it
// still reach the copy.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { bookPageShown, card, libraryShown, libraryUser, localBooks, notice, openMain } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

const localChapters = async (bookId) =>
  (await command(run.program, 'get_chapters', { bookId })).map(({ chapterId, title }) => [chapterId, title]).sort((a, b) => a[1].localeCompare(b[1]));

async function retitle(page, list, title, next) {
  const row = list.locator('li', { hasText: title });
  await row.hover();
  await row.getByRole('button', { name: 'Modifier' }).click();
  const editing = list.locator('li', { has: page.getByRole('textbox', { name: 'Modifier' }) });
  await editing.getByRole('textbox').fill(next);
  await editing.getByRole('button', { name: 'Confirmer' }).click();
  await list.getByRole('button', { name: next }).waitFor();
}

describe('change queue', () => {
  it('reports an online edit the local copy cannot take, and the next edit still reaches the copy', async () => {
    await libraryUser(run);
    // the local copy and the server's book share the id, as after a synchronisation
    const [bookId] = await localBooks(run, 'Double');
    await run.service.seedLibrary({ books: [{ bookId, title: 'Double' }] });
    const page = await openMain(run);
    await libraryShown(page);
    // a change is queued only once the library knows the local copy
    await page.locator('[data-sync-status]:not([data-sync-status="server-only"])').waitFor();
    await card(page, 'Double').click();
    await page.waitForURL('**/book/*');
    await bookPageShown(page, 'Double');

    // two chapters made online reach the copy under the server's ids
    await page.getByRole('button', { name: 'Structure' }).click();
    const list = page.getByTestId('chapter-list');
    const add = list.getByPlaceholder('+ Ajouter un chapitre');
    for (const title of ['Le départ', "L'arrivée"]) {
      await add.fill(title);
      await add.press('Enter');
      await list.getByRole('button', { name: title }).waitFor();
    }
    await eventually(async () => (await localChapters(bookId)).length === 2);
    const [arrival, departure] = await localChapters(bookId);

    // the copy loses a chapter behind the page's back: its retitling online
    // finds no row to update there
    await command(run.program, 'remove_chapter', { data: { bookId, chapterId: departure[0], deletedAt: Math.floor(Date.now() / 1000) } });
    await retitle(page, list, 'Le départ', 'Le grand départ');
    await notice(page, 'error', "La copie locale n'a pas pu prendre une modification faite en ligne.").waitFor();

    await retitle(page, list, "L'arrivée", "L'arrivée au port");
    await eventually(async () => (await localChapters(bookId)).some(([, title]) => title === "L'arrivée au port"));
    assert.deepEqual(await localChapters(bookId), [[arrival[0], "L'arrivée au port"]]);
    const sent = await run.service.requests({ path: 'chapter/update', method: 'POST' });
    assert.deepEqual(sent.map((call) => call.body.title), ['Le grand départ', "L'arrivée au port"]);
  });
});
