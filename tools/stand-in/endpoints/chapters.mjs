// The chapters of a book and their five versions: list, add, retitle or
// renumber, remove, read one version, the last chapter, save a version and
// the version below the open one.
import { saveVersion, wholeChapter } from '../lib/chapters.mjs';
import { sendEmpty, sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { isObjectBody, textField } from './fields.mjs';

const isVersion = (value) => Number.isInteger(value) && value >= 1 && value <= 5;

export function register(router, { store }) {
  const unknownChapter = (call, res) => sendError(res, call, 404, 'Chapitre introuvable.', 'Chapter not found.');
  const chapterOf = (user, call, res, id) => {
    const chapter = store.chapters.chaptersOf(user.id).get(id);
    if (!chapter) unknownChapter(call, res);
    return chapter;
  };

  router.get('book/chapters', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const chapters = store.chapters.ofBook(user.id, call.query.get('id') ?? '');
    sendJson(res, 200, chapters.map(({ chapterId, title, chapterOrder }) => ({ chapterId, title, chapterOrder })));
  });

  router.post('chapter/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const bookId = textField(call.body, 'bookId');
    const title = textField(call.body, 'title');
    if (bookId === '' || title.trim() === '' || !Number.isInteger(call.body?.chapterOrder)) {
      return sendError(res, call, 400, 'Livre, titre et numéro requis.', 'Book, title and number are required.');
    }
    const chapter = store.chapters.put(user.id, { bookId, title, chapterOrder: call.body.chapterOrder });
    sendJson(res, 200, chapter.chapterId);
  });

  router.post('chapter/update', (call, res) => {
    const user = signedInUser(store, call, res);
    const chapter = user && chapterOf(user, call, res, textField(call.body, 'chapterId'));
    if (!chapter) return;
    if (textField(call.body, 'title').trim() === '' || !Number.isInteger(call.body.chapterOrder)) {
      return sendError(res, call, 400, 'Titre et numéro requis.', 'Title and number are required.');
    }
    Object.assign(chapter, { title: call.body.title, chapterOrder: call.body.chapterOrder });
    sendJson(res, 200, true);
  });

  router.delete('chapter/remove', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    if (!Number.isInteger(call.body?.deletedAt)) return sendError(res, call, 400, 'Date de suppression requise.', 'Deletion time is required.');
    if (!store.chapters.remove(user.id, textField(call.body, 'chapterId'))) return unknownChapter(call, res);
    sendJson(res, 200, true);
  });

  router.get('chapter/whole', (call, res) => {
    const user = signedInUser(store, call, res);
    const chapter = user && chapterOf(user, call, res, call.query.get('id') ?? '');
    if (!chapter) return;
    const version = Number(call.query.get('version'));
    store.chapters.markOpened(user.id, chapter, version);
    sendJson(res, 200, wholeChapter(chapter, version));
  });

  router.get('chapter/last-chapter', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const last = store.chapters.last(user.id, call.query.get('bookid') ?? '');
    sendJson(res, 200, last ? wholeChapter(last.chapter, last.version) : null);
  });

  router.post('chapter/content', (call, res) => {
    const user = signedInUser(store, call, res);
    const chapter = user && chapterOf(user, call, res, textField(call.body, 'chapterId'));
    if (!chapter) return;
    const { version, content, totalWordCount } = call.body;
    if (!isVersion(version) || !isObjectBody(content) || !Number.isInteger(totalWordCount)) {
      return sendError(res, call, 400, 'Version, contenu et taille requis.', 'Version, content and size are required.');
    }
    saveVersion(chapter, version, call.body);
    sendJson(res, 200, true);
  });

  // One saved version's document as it was sent; nothing when never saved.
  router.get('chapter/content', (call, res) => {
    const user = signedInUser(store, call, res);
    const chapter = user && chapterOf(user, call, res, call.query.get('chapterid') ?? '');
    if (!chapter) return;
    const saved = chapter.versions.get(Number(call.query.get('version')));
    if (!saved) return sendEmpty(res);
    sendJson(res, 200, saved.content);
  });

  // The version below the asked one; the asked version with an empty text
  // when that one was never saved.
  router.get('chapter/content/companion', (call, res) => {
    const user = signedInUser(store, call, res);
    const chapter = user && chapterOf(user, call, res, call.query.get('chapterid') ?? '');
    if (!chapter) return;
    const version = Number(call.query.get('version'));
    const below = chapter.versions.get(version - 1);
    sendJson(res, 200, below ? { version: version - 1, content: JSON.stringify(below.content), wordsCount: below.wordsCount } : { version, content: '', wordsCount: 0 });
  });
}
