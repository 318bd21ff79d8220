// The synchronisation summaries of the signed-in user's books and series on
// the server, one summary per stored book or series.
import { sendJson } from '../lib/http.mjs';
import { bookSummary } from '../lib/library.mjs';
import { signedInUser } from '../lib/signed-in.mjs';

export function register(router, { store }) {
  router.post('books/synced', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const books = [...store.library.shelfOf(user.id).books.values()].map((book) => bookSummary(store.library, user.id, book));
    sendJson(res, 200, { books });
  });

  router.post('series/synced', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const series = [...store.library.shelfOf(user.id).series.values()].map(({ id, name, lastUpdate }) => ({ id, name, lastUpdate }));
    sendJson(res, 200, { series });
  });
}
