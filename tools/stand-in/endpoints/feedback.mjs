// Bug reports and suggestions from the right bar; kept in the request log.
import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { textField } from './fields.mjs';

export function register(router, { store }) {
  router.post('feedback', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    if (textField(call.body, 'subject').trim() === '' || textField(call.body, 'message').trim() === '') {
      return sendError(res, call, 400, 'Sujet et message requis.', 'Subject and message are required.');
    }
    sendJson(res, 200, true);
  });
}
