// Creating an account in two steps and resetting a forgotten password.
import { say, sendError, sendJson } from '../lib/http.mjs';
import { textField } from './fields.mjs';

export function register(router, { store }) {
  router.post('register/pre', (call, res) => {
    const username = textField(call.body, 'username');
    const email = textField(call.body, 'email');
    const password = textField(call.body, 'password');
    const retypePass = textField(call.body, 'retypePass');
    if ([username, email, password, retypePass].includes('')) {
      return sendError(res, call, 400, 'Tous les champs sont requis.', 'All fields are required.');
    }
    if (username.length < 3 || username.length > 50) {
      return sendError(res, call, 400, "Le nom d'utilisateur doit contenir entre 3 et 50 caractères.", 'Username must be between 3 and 50 characters.');
    }
    if (password !== retypePass) {
      return sendError(res, call, 400, 'Les mots de passe ne correspondent pas.', 'Passwords do not match.');
    }
    if (store.userByEmail(email)) {
      return sendError(res, call, 409, 'Cette adresse e-mail est déjà utilisée.', 'This email address is already in use.');
    }
    store.registrations.set(email, { username, email, password, code: store.settings.verificationCode });
    sendJson(res, 200, true);
  });

  router.post('register/verify-code', (call, res) => {
    const email = textField(call.body, 'email');
    const registration = store.registrations.get(email);
    if (!registration || textField(call.body, 'verifyCode') !== registration.code) {
      return sendError(res, call, 400, 'Code de vérification invalide.', 'Invalid verification code.');
    }
    store.registrations.delete(email);
    // A new account has not accepted the terms yet.
    store.putUser({ username: registration.username, email, password: registration.password, termsAccepted: false, creditsBalance: 0 });
    sendJson(res, 200, true);
  });

  router.post('user/email-check', (call, res) => {
    const email = textField(call.body, 'email');
    if (!store.userByEmail(email)) {
      return sendJson(res, 200, { valid: false, message: say(call, 'Aucun compte ne correspond à cette adresse.', 'No account matches this address.') });
    }
    store.resetCodes.set(email, { code: store.settings.verificationCode, verified: false });
    sendJson(res, 200, { valid: true, message: say(call, 'Un code vous a été envoyé par e-mail.', 'A code has been sent to you by email.') });
  });

  router.post('user/verify-code', (call, res) => {
    const pending = store.resetCodes.get(textField(call.body, 'email'));
    if (!pending || textField(call.body, 'verifyCode') !== pending.code) {
      return sendJson(res, 200, { valid: false, message: say(call, 'Code de vérification invalide.', 'Invalid verification code.') });
    }
    pending.verified = true;
    sendJson(res, 200, { valid: true, message: say(call, 'Code vérifié.', 'Code verified.') });
  });

  router.post('password/reset', (call, res) => {
    const email = textField(call.body, 'email');
    const newPassword = textField(call.body, 'newPassword');
    const pending = store.resetCodes.get(email);
    const user = store.userByEmail(email);
    if (!pending || !pending.verified || !user || textField(call.body, 'code') !== pending.code) {
      return sendJson(res, 200, { valid: false, message: say(call, 'Code de vérification invalide.', 'Invalid verification code.') });
    }
    if (newPassword.length < 8) {
      return sendJson(res, 200, { valid: false, message: say(call, 'Le mot de passe doit contenir au moins 8 caractères.', 'The password must be at least 8 characters long.') });
    }
    user.password = newPassword;
    store.resetCodes.delete(email);
    sendJson(res, 200, { valid: true, message: say(call, 'Mot de passe modifié.', 'Password changed.') });
  });
}
