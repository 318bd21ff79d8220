// The signed-in user's books on the service: list, basic information,
// creation, deletion, tool switches, the writing guideline and the cover.
import { sendBytes, sendError, sendJson } from '../lib/http.mjs';
import { GUIDELINE_KEYS, TOOL_NAMES, bookProps, touch } from '../lib/library.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { textField } from './fields.mjs';

const COVER_TYPES = ['image/png', 'image/jpeg', 'image/webp'];

export function register(router, { store }) {
  // The user and their shelf, or an answer already sent.
  const shelfOf = (call, res) => {
    const user = signedInUser(store, call, res);
    return user ? { user, shelf: store.library.shelfOf(user.id) } : null;
  };
  const unknownBook = (call, res) => sendError(res, call, 404, 'Livre introuvable.', 'Book not found.');
  const bookOf = (shelf, call, res, id) => {
    const book = shelf.books.get(id);
    if (!book) unknownBook(call, res);
    return book;
  };

  router.get('books', (call, res) => {
    const at = shelfOf(call, res);
    if (at) sendJson(res, 200, [...at.shelf.books.values()].map((book) => bookProps(store.library, at.user.id, book)));
  });

  router.get('book/basic-information', (call, res) => {
    const at = shelfOf(call, res);
    const book = at && bookOf(at.shelf, call, res, call.query.get('id'));
    if (book) sendJson(res, 200, bookProps(store.library, at.user.id, book));
  });

  router.post('book/add', (call, res) => {
    const at = shelfOf(call, res);
    if (!at) return;
    if (textField(call.body, 'title').trim() === '') return sendError(res, call, 400, 'Le titre est requis.', 'Title is required.');
    const book = store.library.putBook(at.user.id, { title: call.body.title, subTitle: call.body.subTitle });
    sendJson(res, 200, book.bookId);
  });

  router.post('book/basic-information', (call, res) => {
    const at = shelfOf(call, res);
    const book = at && bookOf(at.shelf, call, res, textField(call.body, 'bookId'));
    if (!book) return;
    if (textField(call.body, 'title') === '') return sendError(res, call, 400, 'Le titre est requis.', 'Title is required.');
    Object.assign(book, {
      title: call.body.title,
      subTitle: textField(call.body, 'subTitle'),
      summary: textField(call.body, 'summary'),
      publicationDate: textField(call.body, 'publicationDate'),
      desiredWordCount: Number.isInteger(call.body.wordCount) ? call.body.wordCount : book.desiredWordCount,
    });
    touch(book);
    sendJson(res, 200, true);
  });

  router.delete('book/delete', (call, res) => {
    const at = shelfOf(call, res);
    const id = textField(call.body, 'id');
    if (!at || !bookOf(at.shelf, call, res, id)) return;
    at.shelf.books.delete(id);
    for (const series of at.shelf.series.values()) series.bookIds = series.bookIds.filter((bookId) => bookId !== id);
    sendJson(res, 200, true);
  });

  router.patch('book/tool-setting', (call, res) => {
    const at = shelfOf(call, res);
    const book = at && bookOf(at.shelf, call, res, textField(call.body, 'bookId'));
    if (!book) return;
    const tool = textField(call.body, 'toolName');
    if (typeof call.body.enabled !== 'boolean' || (tool !== 'sorvane' && !TOOL_NAMES.includes(tool))) {
      return sendError(res, call, 400, 'Outil inconnu.', 'Unknown tool.');
    }
    if (tool === 'sorvane') book.sorvaneEnabled = call.body.enabled;
    else book.tools[tool] = call.body.enabled;
    touch(book);
    sendJson(res, 200, true);
  });

  router.get('book/guide-line', (call, res) => {
    const at = shelfOf(call, res);
    const book = at && bookOf(at.shelf, call, res, call.query.get('id'));
    if (book) sendJson(res, 200, book.guideLine);
  });

  router.post('book/guide-line', (call, res) => {
    const at = shelfOf(call, res);
    const book = at && bookOf(at.shelf, call, res, textField(call.body, 'bookId'));
    if (!book) return;
    book.guideLine = Object.fromEntries(GUIDELINE_KEYS.map((key) => [key, textField(call.body, key)]));
    touch(book);
    sendJson(res, 200, true);
  });

  // The picture comes back as the answer, typed as it was sent; the book
  // keeps it as base64 text.
  router.post('book/cover', (call, res) => {
    const at = shelfOf(call, res);
    const book = at && bookOf(at.shelf, call, res, call.query.get('bookid') ?? '');
    if (!book) return;
    const picture = call.body?.files?.picture;
    if (!picture || !COVER_TYPES.includes(picture.contentType)) {
      return sendError(res, call, 400, "Format d'image non pris en charge.", 'Unsupported image format.');
    }
    book.coverImage = picture.bytes.toString('base64');
    touch(book);
    sendBytes(res, 200, picture.bytes, picture.contentType);
  });

  router.delete('book/cover/delete', (call, res) => {
    const at = shelfOf(call, res);
    const book = at && bookOf(at.shelf, call, res, textField(call.body, 'bookId'));
    if (!book) return;
    book.coverImage = '';
    touch(book);
    sendJson(res, 200, true);
  });
}
