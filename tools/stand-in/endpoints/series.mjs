// The signed-in user's series on the service and the ordered books of each.
import { sendError, sendJson } from '../lib/http.mjs';
import { touch } from '../lib/library.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { textField } from './fields.mjs';

export function register(router, { store }) {
  const shelfOf = (call, res) => {
    const user = signedInUser(store, call, res);
    return user ? { user, shelf: store.library.shelfOf(user.id) } : null;
  };
  const seriesOf = (shelf, call, res, id) => {
    const series = shelf.series.get(id);
    if (!series) sendError(res, call, 404, 'Série introuvable.', 'Series not found.');
    return series;
  };
  const rowsOf = (shelf, series) =>
    series.bookIds.map((bookId, index) => {
      const book = shelf.books.get(bookId);
      return { bookId, title: book?.title ?? '', order: index + 1, coverImage: book?.coverImage || null };
    });

  router.get('series/list', (call, res) => {
    const at = shelfOf(call, res);
    if (!at) return;
    sendJson(res, 200, [...at.shelf.series.values()].map((series) => ({
      id: series.id,
      name: series.name,
      description: series.description,
      coverImage: series.coverImage,
      bookCount: series.bookIds.length,
      bookIds: [...series.bookIds],
    })));
  });

  router.post('series/add', (call, res) => {
    const at = shelfOf(call, res);
    if (!at) return;
    if (textField(call.body, 'name').trim() === '') return sendError(res, call, 400, 'Le nom de la série est requis.', 'Series name is required.');
    const series = store.library.putSeries(at.user.id, { name: call.body.name, description: call.body.description ?? '', bookIds: call.body.bookIds ?? [] });
    sendJson(res, 200, series.id);
  });

  router.get('series/detail', (call, res) => {
    const at = shelfOf(call, res);
    const series = at && seriesOf(at.shelf, call, res, call.query.get('seriesid'));
    if (series) sendJson(res, 200, { id: series.id, name: series.name, description: series.description, coverImage: series.coverImage, books: rowsOf(at.shelf, series) });
  });

  router.put('series/update', (call, res) => {
    const at = shelfOf(call, res);
    const series = at && seriesOf(at.shelf, call, res, textField(call.body, 'seriesId'));
    if (!series) return;
    series.name = textField(call.body, 'name');
    series.description = textField(call.body, 'description');
    touch(series);
    sendJson(res, 200, { success: true });
  });

  router.delete('series/delete', (call, res) => {
    const at = shelfOf(call, res);
    const id = textField(call.body, 'seriesId');
    if (!at || !seriesOf(at.shelf, call, res, id)) return;
    at.shelf.series.delete(id);
    sendJson(res, 200, true);
  });

  router.get('series/book/list', (call, res) => {
    const at = shelfOf(call, res);
    const series = at && seriesOf(at.shelf, call, res, call.query.get('seriesid'));
    if (series) sendJson(res, 200, rowsOf(at.shelf, series));
  });

  router.post('series/book/add', (call, res) => {
    const at = shelfOf(call, res);
    const series = at && seriesOf(at.shelf, call, res, textField(call.body, 'seriesId'));
    if (!series) return;
    const bookId = textField(call.body, 'bookId');
    if (!at.shelf.books.has(bookId)) return sendError(res, call, 404, 'Livre introuvable.', 'Book not found.');
    if (!series.bookIds.includes(bookId)) series.bookIds.push(bookId);
    touch(series);
    sendJson(res, 200, true);
  });

  router.delete('series/book/remove', (call, res) => {
    const at = shelfOf(call, res);
    const series = at && seriesOf(at.shelf, call, res, textField(call.body, 'seriesId'));
    if (!series) return;
    series.bookIds = series.bookIds.filter((bookId) => bookId !== textField(call.body, 'bookId'));
    touch(series);
    sendJson(res, 200, true);
  });

  // The order given for each book; books it leaves out keep their place at the end.
  router.put('series/book/reorder', (call, res) => {
    const at = shelfOf(call, res);
    const series = at && seriesOf(at.shelf, call, res, textField(call.body, 'seriesId'));
    if (!series) return;
    const order = Array.isArray(call.body.booksOrder) ? call.body.booksOrder : [];
    const placeOf = new Map(order.filter((entry) => typeof entry?.bookId === 'string').map((entry) => [entry.bookId, Number(entry.order)]));
    series.bookIds = [...series.bookIds].sort((a, b) => (placeOf.get(a) ?? Infinity) - (placeOf.get(b) ?? Infinity));
    touch(series);
    sendJson(res, 200, true);
  });
}
