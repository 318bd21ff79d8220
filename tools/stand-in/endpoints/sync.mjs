// Synchronisation with the program: the summaries of the signed-in user's
// books and series (after carrying out the deletions the program reports,
// answering those it has not heard of), whole books and series sent up and
// brought down, and the records one side names for the other.
import { createHash } from 'node:crypto';

import { sendError, sendJson } from '../lib/http.mjs';
import { bookSummary } from '../lib/library.mjs';
import { BOOK_LISTS, SERIES_LISTS, isRecordSet } from '../lib/record-sets.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { bookSummaryOf, seriesSummaryOf } from '../lib/sync-summaries.mjs';
import { isObjectBody, textField } from './fields.mjs';

const seconds = () => Math.floor(Date.now() / 1000);
const nameHash = (text) => createHash('sha256').update(text.trim().toLowerCase()).digest('hex');

const isTombstone = (value) => isObjectBody(value) && typeof value.table_name === 'string' && typeof value.entity_id === 'string'
  && Number.isInteger(value.deleted_at) && (value.book_id == null || typeof value.book_id === 'string');

export function register(router, { store }) {
  const invalid = (call, res) => sendError(res, call, 400, 'Données de synchronisation invalides.', 'Invalid synchronisation data.');

  // The refresh of either kind: the reported deletions are carried out
  // (a deleted book or series leaves the library too), then the summaries
  // and the deletions that reached the service since the caller's stamp.
  const refresh = (kind) => (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const { lastOnlineTimestamp: since = 0, tombstones = [] } = isObjectBody(call.body) ? call.body : {};
    if (!Number.isFinite(since) || !Array.isArray(tombstones) || !tombstones.every(isTombstone)) return invalid(call, res);
    const receivedAt = seconds();
    for (const tombstone of tombstones) {
      const removed = store.records.applyTombstone(user.id, tombstone, receivedAt);
      if (removed === 'book' || tombstone.table_name === 'velk_books') forgetLibraryBook(user.id, tombstone.entity_id);
      if (removed === 'series' || tombstone.table_name === 'book_series') store.library.shelfOf(user.id).series.delete(tombstone.entity_id);
    }
    const shelf = store.library.shelfOf(user.id);
    const summaries = kind === 'books'
      ? [...shelf.books.values()].map((book) => summaryOfBook(user.id, book))
      : [...shelf.series.values()].map((series) => summaryOfSeries(user.id, series));
    sendJson(res, 200, { [kind]: summaries, tombstones: store.records.tombstonesSince(user.id, kind, since, tombstones) });
  };
  router.post('books/synced', refresh('books'));
  router.post('series/synced', refresh('series'));

  const forgetLibraryBook = (userId, bookId) => {
    const shelf = store.library.shelfOf(userId);
    shelf.books.delete(bookId);
    for (const series of shelf.series.values()) series.bookIds = series.bookIds.filter((id) => id !== bookId);
  };

  // A book's summary from its record set; a book made on the service alone
  // is summarised by its own row.
  const summaryOfBook = (userId, book) => {
    const set = store.records.book(userId, book.bookId);
    return set && set.velkBooks.length > 0 ? bookSummaryOf(set) : bookSummary(store.library, userId, book);
  };
  const summaryOfSeries = (userId, series) => {
    const set = store.records.series(userId, series.id);
    if (set && set.series.length > 0) return seriesSummaryOf(set);
    const books = series.bookIds.map((bookId, index) => ({ bookId, order: index + 1, lastUpdate: series.lastUpdate }));
    return { id: series.id, name: series.name, description: series.description || null, lastUpdate: series.lastUpdate, books,
      characters: [], worlds: [], locations: [], spells: [], spellTags: [], notes: [], noteTags: [] };
  };

  // The library's view of a book follows its stored row.
  const putLibraryBook = (userId, row) => {
    const known = store.library.shelfOf(userId).books.get(row.book_id);
    store.library.putBook(userId, {
      ...(known ?? {}),
      bookId: row.book_id,
      title: row.title,
      subTitle: row.sub_title ?? '',
      summary: row.summary ?? '',
      publicationDate: row.desired_release_date ?? '',
      desiredWordCount: row.desired_word_count ?? 0,
      coverImage: row.cover_image ?? '',
      lastUpdate: row.last_update,
    });
  };
  const putLibrarySeries = (userId, set) => {
    const row = set.series[0];
    const order = [...set.seriesBooks].sort((a, b) => a.bookOrder - b.bookOrder).map((link) => link.bookId);
    store.library.putSeries(userId, { id: row.seriesId, name: row.name, description: row.description ?? '', bookIds: order, lastUpdate: row.lastUpdate });
  };

  // A whole book sent up, or the records the program holds newer: every
  // row is stored under its id, so a pass sent again stores nothing twice.
  const receiveBook = (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const book = call.body?.book;
    const row = isRecordSet(book, BOOK_LISTS) ? book.velkBooks?.[0] : undefined;
    if (!isObjectBody(row) || typeof row.title !== 'string') return sendError(res, call, 400, 'Livre invalide.', 'Invalid book.');
    store.records.storeBook(user.id, row.book_id, book);
    putLibraryBook(user.id, row);
    sendJson(res, 200, true);
  };
  router.post('book/sync/upload', receiveBook);
  router.patch('book/sync/client-to-server', receiveBook);

  const receiveSeries = (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const series = call.body?.series;
    const row = isRecordSet(series, SERIES_LISTS) ? series.series?.[0] : undefined;
    if (!isObjectBody(row) || typeof row.name !== 'string') return sendError(res, call, 400, 'Série invalide.', 'Invalid series.');
    store.records.storeSeries(user.id, row.seriesId, series);
    putLibrarySeries(user.id, store.records.series(user.id, row.seriesId));
    sendJson(res, 200, true);
  };
  router.post('series/sync/upload', receiveSeries);
  router.patch('series/sync/client-to-server', receiveSeries);

  router.get('book/sync/download', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const bookId = call.query.get('bookId') ?? '';
    const book = store.library.shelfOf(user.id).books.get(bookId);
    if (!book) return sendError(res, call, 404, 'Livre introuvable.', 'Book not found.');
    sendJson(res, 200, store.records.book(user.id, bookId) ?? bookMadeHere(user.id, book));
  });

  router.get('series/sync/download', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const seriesId = call.query.get('seriesId') ?? '';
    const set = store.records.series(user.id, seriesId);
    if (!set) return sendError(res, call, 404, 'Série introuvable.', 'Series not found.');
    sendJson(res, 200, set);
  });

  router.post('book/sync/server-to-client', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const compare = call.body?.bookToSync;
    if (!isObjectBody(compare) || textField(compare, 'id') === '') return invalid(call, res);
    if (!store.records.hasBook(user.id, compare.id)) return sendError(res, call, 404, 'Livre introuvable.', 'Book not found.');
    sendJson(res, 200, store.records.bookRowsNamed(user.id, compare));
  });

  router.post('series/sync/server-to-client', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const compare = call.body?.seriesToSync;
    if (!isObjectBody(compare) || textField(compare, 'id') === '') return invalid(call, res);
    if (!store.records.hasSeries(user.id, compare.id)) return sendError(res, call, 404, 'Série introuvable.', 'Series not found.');
    sendJson(res, 200, store.records.seriesRowsNamed(user.id, compare));
  });
}

// The record set of a book made on the service, which keeps no rows for
// it: its own row and its tool switches.
function bookMadeHere(userId, book) {
  const set = Object.fromEntries(BOOK_LISTS.map(([key]) => [key, []]));
  set.velkBooks = [{
    book_id: book.bookId, author_id: userId, title: book.title, hashed_title: nameHash(book.title),
    sub_title: book.subTitle || null, hashed_sub_title: book.subTitle ? nameHash(book.subTitle) : null,
    summary: book.summary || null, serie_id: null, desired_release_date: book.publicationDate || null,
    desired_word_count: book.desiredWordCount, words_count: book.totalWordCount, last_update: book.lastUpdate,
    cover_image: book.coverImage || null,
  }];
  const flag = (name) => (book.tools[name] ? 1 : 0);
  set.bookTools = [{
    book_id: book.bookId, user_id: userId, characters_enabled: flag('characters'), worlds_enabled: flag('worlds'),
    locations_enabled: flag('locations'), spells_enabled: flag('spells'), notes_enabled: flag('notes'), last_update: book.lastUpdate,
  }];
  return set;
}
