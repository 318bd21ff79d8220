// Fatal failures of both halves of the program; nothing reads the answer.
import { sendEmpty } from '../lib/http.mjs';

export function register(router, { store }) {
  router.post('crash-report', (call, res) => {
    store.crashReports.push(call.body);
    sendEmpty(res, 204);
  });
}
