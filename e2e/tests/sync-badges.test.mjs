// Pictures of the library's sync badges in each state and of their actions
// running and done, in both languages, kept in e2e/artifacts to be looked at.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, it } from 'node:test';

import { readFile } from 'node:fs/promises';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { artifactsDir, repoRoot } from '../support/paths.mjs';
import { card, libraryShown, libraryUser, localBooks, openMain, picture, serviceCall } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

// The two to-sync states need the back end's record-by-record summaries.
const commandTable = await readFile(join(repoRoot, 'ui/src/commands/generated/commandTable.ts'), 'utf8');
const waitsOnBackEnd = commandTable.includes("'get_synced_books'") && commandTable.includes("'sync_book_to_server'") ? false : 'the back end has no record summaries yet';

const badge = (page, bookId) => page.locator(`[data-book-id="${bookId}"] [data-sync-status]`);
const tips = {
  fr: { synced: 'Synchronisé', localOnly: 'Local seulement : envoyer sur le serveur', serverOnly: 'Sur le serveur seulement : télécharger' },
  en: { synced: 'Synced', localOnly: 'Local only: upload to the server', serverOnly: 'Server only: download' },
};

// A close picture of one card with its badge.
async function cardPicture(page, bookId, name) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(300);
  await mkdir(artifactsDir, { recursive: true });
  await page.locator(`[data-book-id="${bookId}"]`).screenshot({ path: join(artifactsDir, `${name}.png`) });
}

for (const lang of ['fr', 'en']) {
  describe(`sync badges, ${lang}`, () => {
    it('a book kept here, one on the server, one on both sides; the upload and the download running and done', async () => {
      const user = await libraryUser(run);
      const [localId, bothId] = await localBooks(run, lang === 'fr' ? 'Carnet local' : 'Local notebook', lang === 'fr' ? 'Des deux côtés' : 'On both sides');
      const { books } = await run.service.seedLibrary({ books: [{ title: lang === 'fr' ? 'Sur le serveur' : 'On the server' }] });
      const serverId = books[0].bookId;
      const set = await command(run.program, 'upload_book_to_server', { bookId: bothId });
      assert.equal(await serviceCall(run, 'POST', 'book/sync/upload', user.token, { book: set }), true);

      const page = await openMain(run, { lang });
      await libraryShown(page, lang);
      let seen = '';
      await eventually(async () => {
        seen = `${await page.locator('[data-sync-status]').evaluateAll((all) => all.map((b) => `${b.closest('[data-book-id]').getAttribute('data-book-id')}:${b.dataset.syncStatus}`))} ${await page.locator('[data-kind]').allTextContents()} ${serverId}`;
        return (await badge(page, serverId).getAttribute('data-sync-status')) === 'server-only';
      }, { describe: () => seen });
      const say = tips[lang];
      assert.deepEqual(
        [await badge(page, localId).getAttribute('title'), await badge(page, serverId).getAttribute('title'), await badge(page, bothId).getAttribute('title')],
        [say.localOnly, say.serverOnly, say.synced],
      );
      assert.equal(await badge(page, bothId).isDisabled(), true);
      await picture(page, `sync-badges-states-${lang}`);
      for (const [id, state] of [[localId, 'local-only'], [serverId, 'server-only'], [bothId, 'synced']]) await cardPicture(page, id, `sync-badge-${state}-${lang}`);

      // the upload and the download held by the service: each badge spins until its call is let go
      await run.service.control({ rules: [{ path: 'book/sync/upload', hold: true, times: 1 }, { path: 'book/sync/download', hold: true, times: 1 }] });
      const spinner = (bookId) => page.locator(`[data-book-id="${bookId}"] .animate-spin`);
      await badge(page, localId).click();
      await spinner(localId).waitFor();
      await cardPicture(page, localId, `sync-badge-uploading-${lang}`);
      await badge(page, serverId).click();
      await spinner(serverId).waitFor();
      await cardPicture(page, serverId, `sync-badge-downloading-${lang}`);
      // the download ends first: the library reads its lists again, and the upload still running keeps its spinner
      await run.service.release('book/sync/download');
      await eventually(async () => (await badge(page, serverId).getAttribute('data-sync-status')) === 'synced');
      assert.equal(await spinner(localId).count(), 1, 'the running upload is still shown');
      await run.service.release('book/sync/upload');
      await eventually(async () => (await badge(page, localId).getAttribute('data-sync-status')) === 'synced');
      await cardPicture(page, localId, `sync-badge-uploaded-${lang}`);
      await picture(page, `sync-badges-done-${lang}`);
      assert.equal((await command(run.program, 'get_books')).length, 3);
      await card(page, lang === 'fr' ? 'Sur le serveur' : 'On the server').waitFor();
    });

    it('a book newer here and one newer on the server, while their automatic passes are held; then synced', { skip: waitsOnBackEnd }, async () => {
      const user = await libraryUser(run);
      const [hereId, thereId] = await localBooks(run, lang === 'fr' ? 'Plus récent ici' : 'Newer here', lang === 'fr' ? 'Plus récent là-bas' : 'Newer there');
      const chapters = {};
      for (const id of [hereId, thereId]) {
        chapters[id] = await command(run.program, 'add_chapter', { data: { bookId: id, title: 'Un', chapterOrder: 1 } });
        const set = await command(run.program, 'upload_book_to_server', { bookId: id });
        assert.equal(await serviceCall(run, 'POST', 'book/sync/upload', user.token, { book: set }), true);
      }
      await new Promise((resolve) => setTimeout(resolve, 1100));
      await command(run.program, 'update_chapter', { data: { chapterId: chapters[hereId], title: 'Un, revu', chapterOrder: 1 } });
      const there = await command(run.program, 'upload_book_to_server', { bookId: thereId });
      const newer = { ...there, chapters: there.chapters.map((row) => ({ ...row, title: 'Un, revu là-bas', last_update: row.last_update + 100 })) };
      assert.equal(await serviceCall(run, 'PATCH', 'book/sync/client-to-server', user.token, { book: newer }), true);
      await run.service.control({ rules: [
        { path: 'book/sync/client-to-server', hold: true, times: 1 },
        { path: 'book/sync/server-to-client', hold: true, times: 1 },
      ] });

      const page = await openMain(run, { lang });
      await libraryShown(page, lang);
      await eventually(async () => (await badge(page, hereId).getAttribute('data-sync-status')) === 'to-sync-to-server'
        && (await badge(page, thereId).getAttribute('data-sync-status')) === 'to-sync-from-server');
      await picture(page, `sync-badges-to-sync-${lang}`);
      await cardPicture(page, hereId, `sync-badge-to-sync-to-server-${lang}`);
      await cardPicture(page, thereId, `sync-badge-to-sync-from-server-${lang}`);
      // the automatic passes end the states without a click
      await run.service.release();
      await eventually(async () => (await command(run.program, 'get_chapters', { bookId: thereId })).some((row) => row.title === 'Un, revu là-bas'));
      await eventually(async () => (await run.service.records()).books[hereId].chapters.some((row) => row.title === 'Un, revu'));
    });
  });
}
