// The signed-in user's record, the terms of use and the tours they finished.
import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { publicUser } from '../lib/store.mjs';
import { textField } from './fields.mjs';

export function register(router, { store }) {
  const signedIn = (call, res) => signedInUser(store, call, res);

  router.get('user/infos', (call, res) => {
    const user = signedIn(call, res);
    if (user) sendJson(res, 200, publicUser(user));
  });

  router.get('user/terms/accepted', (call, res) => {
    const user = signedIn(call, res);
    if (user) sendJson(res, 200, store.hasAcceptedTerms(user));
  });

  router.get('user/terms/version', (call, res) => {
    if (signedIn(call, res)) sendJson(res, 200, store.settings.termsVersion);
  });

  router.post('user/terms/accept', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    if (textField(call.body, 'version') !== store.settings.termsVersion) {
      return sendError(res, call, 400, "Version des conditions d'utilisation inconnue.", 'Unknown terms version.');
    }
    user.acceptedTermsVersion = store.settings.termsVersion;
    sendJson(res, 200, true);
  });

  router.post('logs/tour', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const tour = textField(call.body, 'tour');
    if (tour === '') return sendError(res, call, 400, 'Visite guidée inconnue.', 'Unknown guided tour.');
    if (!user.guideTour.some((mark) => mark[tour] === true)) user.guideTour.push({ [tour]: true });
    sendJson(res, 200, true);
  });
}
