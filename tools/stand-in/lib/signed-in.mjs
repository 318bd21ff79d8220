// The user of a call's access token, or an answer already sent: 401 for an
// unknown token, an empty answer for a known token whose account is gone.
import { bearerToken, sendEmpty, sendError } from './http.mjs';

export function signedInUser(store, call, res) {
  const user = store.userOfToken(bearerToken(call.req));
  if (user === undefined) {
    sendError(res, call, 401, 'Session expirée. Veuillez vous reconnecter.', 'Session expired. Please sign in again.');
    return null;
  }
  if (user === null) {
    sendEmpty(res);
    return null;
  }
  return user;
}
