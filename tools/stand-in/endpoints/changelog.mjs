// What is new in the latest version of a product, when a test has set it.
import { sendEmpty, sendJson } from '../lib/http.mjs';

export function register(router, { store }) {
  router.get('changelog/latest', (call, res) => {
    const changelog = store.settings.changelog;
    if (changelog == null || call.query.get('product') !== 'inkarn-desktop') return sendEmpty(res);
    sendJson(res, 200, changelog);
  });
}
