// Sign-in: e-mail and password, the second factor, and the exchange of a
// social provider's code.
import { bearerToken, sendError, sendJson } from '../lib/http.mjs';
import { SEED_USER } from '../lib/store.mjs';
import { textField } from './fields.mjs';

export function register(router, { store }) {
  router.post('login', (call, res) => {
    const email = textField(call.body, 'email');
    const password = textField(call.body, 'password');
    if (email === '' || password === '') {
      return sendError(res, call, 400, 'Adresse e-mail et mot de passe requis.', 'Email address and password are required.');
    }
    const user = store.userByEmail(email);
    if (!user || user.password !== password) {
      return sendError(res, call, 401, 'Identifiants invalides.', 'Invalid credentials.');
    }
    if (user.twoFactor) return sendJson(res, 200, { requiresTwoFactor: true, pendingToken: store.issuePendingToken(user.id) });
    sendJson(res, 200, store.issueToken(user.id));
  });

  router.post('twofactor/validate', (call, res) => {
    const user = pendingUser(call, res);
    if (!user) return;
    if (textField(call.body, 'token') !== user.twoFactor.code) {
      return sendError(res, call, 400, 'Code de vérification invalide.', 'Invalid verification code.');
    }
    finishTwoFactor(call, res, user);
  });

  router.post('twofactor/recovery-codes/validate', (call, res) => {
    const user = pendingUser(call, res);
    if (!user) return;
    const code = textField(call.body, 'code').toUpperCase();
    const index = user.twoFactor.recoveryCodes.indexOf(code);
    if (code === '' || index < 0) {
      return sendError(res, call, 400, 'Code de récupération invalide.', 'Invalid recovery code.');
    }
    user.twoFactor.recoveryCodes.splice(index, 1); // a recovery code serves once
    finishTwoFactor(call, res, user);
  });

  for (const provider of ['google', 'facebook', 'apple']) {
    router.post(`auth/${provider}`, (call, res) => {
      const code = textField(call.body, 'code');
      const needsState = provider !== 'google';
      if (code === '' || (needsState && textField(call.body, 'state') === '')) {
        return sendError(res, call, 400, 'Code du fournisseur manquant.', 'Missing provider code.');
      }
      // Every provider signs in the seeded account unless a test links another.
      const user = store.userByEmail(store.social.get(provider) ?? SEED_USER.email);
      if (!user) return sendError(res, call, 401, 'Aucun compte lié à ce fournisseur.', 'No account linked to this provider.');
      sendJson(res, 200, store.issueToken(user.id));
    });
  }

  function pendingUser(call, res) {
    const pending = bearerToken(call.req);
    const user = store.users.get(store.pendingTokens.get(pending ?? ''));
    if (!user || !user.twoFactor) {
      sendError(res, call, 401, 'Session de vérification expirée.', 'Verification session expired.');
      return null;
    }
    return user;
  }

  function finishTwoFactor(call, res, user) {
    store.pendingTokens.delete(bearerToken(call.req));
    sendJson(res, 200, store.issueToken(user.id));
  }
}
