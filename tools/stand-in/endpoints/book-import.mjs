// A DOCX document turned into a server book: first parsed into chapters,
// then imported with the chapters the user kept.
import { randomUUID } from 'node:crypto';

import { chaptersOfDocx } from '../lib/docx.mjs';
import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { textField } from './fields.mjs';

export function register(router, { store }) {
  router.post('book/import/parse', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const file = call.body?.files?.file;
    const chapters = file ? chaptersOfDocx(file.bytes) : null;
    if (!chapters || chapters.length === 0) return sendError(res, call, 400, 'Document illisible.', 'Unreadable document.');
    const importId = randomUUID();
    store.library.shelfOf(user.id).imports.set(importId, chapters);
    sendJson(res, 200, { importId, chapters: chapters.map(({ index, title, wordCount }) => ({ index, title, wordCount })) });
  });

  router.post('book/import', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const shelf = store.library.shelfOf(user.id);
    const chapters = shelf.imports.get(textField(call.body, 'importId'));
    if (!chapters) return sendError(res, call, 404, 'Import introuvable.', 'Import not found.');
    const chosen = new Set(Array.isArray(call.body.selectedChapterIndexes) ? call.body.selectedChapterIndexes : []);
    const kept = chapters.filter((chapter) => chosen.has(chapter.index));
    if (textField(call.body, 'title').trim() === '' || kept.length === 0) {
      return sendError(res, call, 400, 'Titre et chapitres requis.', 'A title and chapters are required.');
    }
    const book = store.library.putBook(user.id, {
      title: call.body.title,
      subTitle: call.body.subTitle,
      summary: call.body.summary,
      chapters: kept.map((chapter, order) => ({ title: chapter.title, order: order + 1, version: call.body.version, text: chapter.paragraphs.join('\n') })),
    });
    shelf.imports.delete(call.body.importId);
    sendJson(res, 200, { bookId: book.bookId });
  });
}
