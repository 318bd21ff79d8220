// The synchronisation summaries of the signed-in user's books and series on
// the server. The stand-in keeps no books, so both lists are empty.
import { sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';

export function register(router, { store }) {
  router.post('books/synced', (call, res) => {
    if (signedInUser(store, call, res)) sendJson(res, 200, { books: [] });
  });

  router.post('series/synced', (call, res) => {
    if (signedInUser(store, call, res)) sendJson(res, 200, { series: [] });
  });
}
