// The book export: the chapters a user can choose from with their saved
// versions, and the document of a chosen set. What the real service puts
// in its documents is its own; this one answers a short text naming the
// book, the format and each chapter with its version, under the format's
// media type, so a test can tell the file came from here.
import { sendBytes, sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { textField } from './fields.mjs';

const MEDIA_TYPES = {
  epub: 'application/epub+zip',
  pdf: 'application/pdf',
  docx: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
};

const isSelection = (entry) => typeof entry?.chapterId === 'string' && Number.isInteger(entry?.version);

export function register(router, { store }) {
  // Chapters with at least one saved version, in chapter order.
  router.get('book/chapters/export-info', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const chapters = store.chapters
      .ofBook(user.id, call.query.get('id') ?? '')
      .filter((chapter) => chapter.versions.size > 0)
      .sort((a, b) => a.chapterOrder - b.chapterOrder);
    sendJson(
      res,
      200,
      chapters.map(({ chapterId, title, chapterOrder, versions }) => ({ chapterId, title, chapterOrder, availableVersions: [...versions.keys()].sort((a, b) => a - b) })),
    );
  });

  router.post('book/export', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const book = store.library.shelfOf(user.id).books.get(textField(call.body, 'bookId'));
    if (!book) return sendError(res, call, 404, 'Livre introuvable.', 'Book not found.');
    const format = textField(call.body, 'format');
    if (!MEDIA_TYPES[format]) return sendError(res, call, 400, 'Format non supporté.', 'Unsupported format.');
    const chosen = call.body.chapters;
    if (!Array.isArray(chosen) || chosen.length === 0 || !chosen.every(isSelection)) {
      return sendError(res, call, 400, 'Chapitres requis.', 'Chapters are required.');
    }
    const chapters = store.chapters.chaptersOf(user.id);
    const lines = chosen
      .map(({ chapterId, version }) => ({ chapter: chapters.get(chapterId), version }))
      .filter(({ chapter, version }) => chapter?.bookId === book.bookId && chapter.versions.has(version))
      .map(({ chapter, version }) => `${chapter.title} (${version})`);
    const text = [`Stand-in ${format} export of "${book.title}"`, ...lines].join('\n');
    sendBytes(res, 200, Buffer.from(text, 'utf8'), MEDIA_TYPES[format]);
  });
}
