// Two machines with one account (two data folders, one stand-in): a book
// written on A goes up from its badge and comes down on B from its badge;
// edits, deletions and offline edits on both sides meet through the
// automatic synchronisation; the connection cut in the middle of a transfer
// is made good by the next one. At the end both local stores are compared
// record by record.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { card, libraryShown, libraryUser, notice, openMain } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';
import { repoRoot } from '../support/paths.mjs';
import { startProgram } from '../support/program.mjs';

const run = useProgram();

const character = (name, extra = {}) => ({
  name, lastName: '', nickname: '', gender: '', species: '', nationality: '', status: '', category: 'main', title: '', image: '', role: '',
  ...Object.fromEntries(['physical', 'psychological', 'relations', 'skills', 'weaknesses', 'strengths', 'goals', 'motivations', 'arc', 'secrets',
    'fears', 'flaws', 'beliefs', 'conflicts', 'quotes', 'distinguishingMarks', 'items', 'affiliations'].map((section) => [section, []])),
  ...extra,
});
const doc = (text) => ({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text }] }] });

// Machine B: its own data folder and program, the same stand-in and account,
// its page in the same browser context (another origin, so its own storage).
async function secondMachine(user) {
  const dataDir = await mkdtemp(join(tmpdir(), 'velkora-e2e-data-b-'));
  const program = await startProgram({ dataDir, apiUrl: run.standIn.url, webUrl: `${run.standIn.url}site/` });
  await command(program, 'set_token', { token: user.token });
  const opened = await command(program, 'init_user', { data: { userId: user.id } });
  if (!opened.success) throw new Error(`init_user on B: ${opened.error}`);
  await command(program, 'sync_user', { data: { userId: user.id, username: 'ana', email: user.email } });
  const page = await run.context.newPage();
  await page.goto(program.url);
  return { program, page, close: async () => { await page.close(); await program.stop(); await rm(dataDir, { recursive: true, force: true }); } };
}

const badge = (page, bookId) => page.locator(`[data-book-id="${bookId}"] [data-sync-status]`);
const statusOf = (page, bookId) => badge(page, bookId).getAttribute('data-sync-status');
async function waitForStatus(page, bookId, status) {
  let seen = null;
  await eventually(async () => (seen = await statusOf(page, bookId)) === status, { describe: () => `badge ${seen}, wanted ${status}` });
}

// A book written on A: two chapters with text, a character.
async function bookWrittenOn(program) {
  const bookId = await command(program, 'create_book', { data: { title: 'Le Voyage', subTitle: 'Carnets' } });
  const first = await command(program, 'add_chapter', { data: { bookId, title: 'Le départ', chapterOrder: 1 } });
  const second = await command(program, 'add_chapter', { data: { bookId, title: 'La mer', chapterOrder: 2 } });
  await command(program, 'save_chapter_content', { data: { chapterId: first, version: 2, content: doc('Il pleuvait sur le port.'), totalWordCount: 5 } });
  await command(program, 'save_chapter_content', { data: { chapterId: second, version: 2, content: doc('Trois jours sans vent.'), totalWordCount: 4 } });
  const characterId = await command(program, 'create_character', { data: { bookId, character: character('Ana', { biography: 'Marin.' }) } });
  return { bookId, chapters: [first, second], characterId };
}

// The whole book as a machine holds it, every list sorted by its rows' text.
async function wholeBook(program, bookId) {
  const set = await command(program, 'upload_book_to_server', { bookId });
  return Object.fromEntries(Object.entries(set).map(([key, rows]) => [key, rows.map((row) => JSON.stringify(row)).sort()]));
}

// Whether the back end registers the commands of record-by-record
// synchronisation (the command table generated from it names them). A test
// skipped from inside would leave its hooks unrun, so this is known first.
const commandTable = await readFile(join(repoRoot, 'ui/src/commands/generated/commandTable.ts'), 'utf8');
const synchronises = ['get_synced_books', 'apply_book_tombstones', 'sync_book_to_client', 'sync_book_to_server'].every((name) => commandTable.includes(`'${name}'`));

describe('two machines, one account', () => {
  it('a book written on A goes up from its badge, a cut upload included, and comes down on B; both stores hold the same records', async () => {
    const user = await libraryUser(run);
    const { bookId } = await bookWrittenOn(run.program);
    const a = await openMain(run);
    await libraryShown(a);
    await waitForStatus(a, bookId, 'local-only');

    // the connection is cut halfway through the first upload: nothing reaches the server, the badge stays
    await run.service.control({ rules: [{ method: 'POST', path: 'book/sync/upload', cut: 'midway', times: 1 }] });
    await badge(a, bookId).click();
    await notice(a, 'error', /./).first().waitFor();
    assert.equal(await statusOf(a, bookId), 'local-only');
    assert.deepEqual((await run.service.records()).books, {});
    // then the answer is lost after the server stored the book: the next click sends it again, stored once
    await run.service.control({ rules: [{ method: 'POST', path: 'book/sync/upload', cut: 'after', times: 1 }] });
    await badge(a, bookId).click();
    await eventually(async () => Object.keys((await run.service.records()).books).length === 1);
    assert.equal(await statusOf(a, bookId), 'local-only');
    await badge(a, bookId).click();
    await waitForStatus(a, bookId, 'synced');
    const { books: kept } = await run.service.records();
    assert.deepEqual(Object.keys(kept), [bookId]);
    assert.equal(kept[bookId].chapters.length, 2);
    assert.equal((await run.service.requests({ path: 'book/sync/upload' })).length, 3);

    const b = await secondMachine(user);
    try {
      await libraryShown(b.page);
      await card(b.page, 'Le Voyage').waitFor();
      await waitForStatus(b.page, bookId, 'server-only');
      // a download whose answer never arrives stores nothing; the next one does
      await run.service.control({ rules: [{ method: 'GET', path: 'book/sync/download', drop: true, times: 1 }] });
      await badge(b.page, bookId).click();
      await notice(b.page, 'error', /./).first().waitFor();
      assert.deepEqual(await command(b.program, 'get_books'), []);
      await badge(b.page, bookId).click();
      await waitForStatus(b.page, bookId, 'synced');
      assert.deepEqual((await command(b.program, 'get_books')).map((book) => book.title), ['Le Voyage']);
      assert.deepEqual(await wholeBook(b.program, bookId), await wholeBook(run.program, bookId));
    } finally {
      await b.close();
    }
  });

  const waitsOnBackEnd = synchronises ? false : 'the back end has no record-by-record synchronisation yet';
  it('edits on either side, a deletion and offline edits on both meet through the automatic passes, a cut pass made good', { skip: waitsOnBackEnd }, async () => {
    const user = await libraryUser(run);
    const { bookId, chapters, characterId } = await bookWrittenOn(run.program);
    const a = await openMain(run);
    await libraryShown(a);
    await badge(a, bookId).click();
    await waitForStatus(a, bookId, 'synced');
    const b = await secondMachine(user);
    try {
      await libraryShown(b.page);
      await badge(b.page, bookId).click();
      await waitForStatus(b.page, bookId, 'synced');

      // B edits a chapter and the character, a second after they were written; its next refresh sends them,
      // the first try cut in the middle
      await new Promise((resolve) => setTimeout(resolve, 1100));
      await command(b.program, 'update_chapter', { data: { chapterId: chapters[1], title: 'La haute mer', chapterOrder: 2 } });
      await command(b.program, 'update_character', { data: { character: character('Ana', { id: characterId, biography: 'Capitaine.' }) } });
      await run.service.control({ rules: [{ method: 'PATCH', path: 'book/sync/client-to-server', cut: 'midway', times: 1 }] });
      await b.page.reload();
      await libraryShown(b.page);
      await eventually(async () => (await run.service.requests({ path: 'book/sync/client-to-server' })).length === 1);
      await b.page.reload();
      await eventually(async () => (await run.service.records()).books[bookId].chapters.some((row) => row.title === 'La haute mer'));

      // A's next refresh brings B's edits
      await a.reload();
      await eventually(async () => (await command(run.program, 'get_chapters', { bookId })).some((row) => row.title === 'La haute mer'));

      // a chapter deleted on A disappears on B
      await command(run.program, 'remove_chapter', { data: { bookId, chapterId: chapters[0], deletedAt: Math.floor(Date.now() / 1000) } });
      await a.reload();
      await eventually(async () => (await run.service.records()).tombstones.some((row) => row.entity_id === chapters[0]));
      await b.page.reload();
      await eventually(async () => (await command(b.program, 'get_chapters', { bookId })).every((row) => row.chapterId !== chapters[0]));

      // both offline (no page open): A renames the chapter left, B edits the character; both come back
      await new Promise((resolve) => setTimeout(resolve, 1100));
      await command(run.program, 'update_chapter', { data: { chapterId: chapters[1], title: 'La mer, enfin', chapterOrder: 1 } });
      await command(b.program, 'update_character', { data: { character: character('Ana', { id: characterId, biography: 'Amirale.' }) } });
      const onServer = async (list, text) => (await run.service.records()).books[bookId][list].some((row) => JSON.stringify(row).includes(text));
      await a.reload();
      await eventually(() => onServer('chapters', 'La mer, enfin'));
      await b.page.reload();
      await eventually(() => onServer('characters', 'Amirale'));
      await a.reload();
      // the book's own row is not synchronised record by record (each side keeps its word count and time)
      const records = async (program) => {
        const { velkBooks, ...rest } = await wholeBook(program, bookId);
        return JSON.stringify({ ...rest, titles: velkBooks.map((row) => JSON.parse(row).title) });
      };
      let seen = '';
      await eventually(async () => {
        const [onA, onB] = [await records(run.program), await records(b.program)];
        seen = `A ${onA}\nB ${onB}`;
        return onA === onB;
      }, { describe: () => seen });
      const whole = await wholeBook(run.program, bookId);
      assert.equal(whole.chapters.length, 1);
      assert.match(whole.chapters[0], /La mer, enfin/);
      assert.match(whole.characters[0], /Amirale/);
      assert.equal(whole.characters.length, 1);
    } finally {
      await b.close();
    }
  });
});
