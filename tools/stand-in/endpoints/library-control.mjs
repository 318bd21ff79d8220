// The tests' door to the books and series of an account: seed them, and
// read back everything the service keeps (what reached the server), the
// synchronisation record sets and tombstones included.
import { sendError, sendJson } from '../lib/http.mjs';
import { SEED_USER } from '../lib/store.mjs';
import { CONTROL_PREFIX } from './control.mjs';
import { isObjectBody } from './fields.mjs';

export function register(router, { store }) {
  const ownerOf = (email) => store.userByEmail(email ?? SEED_USER.email);

  // { email?, books?: [book], series?: [series] }; the seeded account by default.
  router.post(`${CONTROL_PREFIX}library`, (call, res) => {
    const order = call.body;
    const owner = isObjectBody(order) ? ownerOf(order.email) : null;
    if (!owner) return sendError(res, call, 400, 'Ordre invalide.', 'Invalid order.');
    const books = (order.books ?? []).map((entry) => store.library.putBook(owner.id, entry));
    const series = (order.series ?? []).map((entry) => store.library.putSeries(owner.id, entry));
    sendJson(res, 200, { books, series });
  });

  router.get(`${CONTROL_PREFIX}library`, (call, res) => {
    const owner = ownerOf(call.query.get('email') ?? undefined);
    if (!owner) return sendError(res, call, 404, 'Compte inconnu.', 'Unknown account.');
    sendJson(res, 200, store.library.snapshot(owner.id));
  });

  router.get(`${CONTROL_PREFIX}records`, (call, res) => {
    const owner = ownerOf(call.query.get('email') ?? undefined);
    if (!owner) return sendError(res, call, 404, 'Compte inconnu.', 'Unknown account.');
    sendJson(res, 200, store.records.snapshot(owner.id));
  });
}
