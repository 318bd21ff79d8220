// The tests' side door: reset the service, seed accounts, set per-test
// behaviour and read the requests received. Never logged, never subject to
// behaviour rules.
import { sendError, sendJson } from '../lib/http.mjs';
import { publicUser } from '../lib/store.mjs';
import { isObjectBody } from './fields.mjs';

export const CONTROL_PREFIX = '__stand-in/';

const SETTING_KEYS = ['termsVersion', 'verificationCode', 'changelog', 'aiStreamDelayMs'];

export function register(router, { store, log, behaviour }) {
  router.get(`${CONTROL_PREFIX}health`, (call, res) => sendJson(res, 200, { ok: true }));

  // One call may, in this order: reset everything, clear the rules, release
  // the held calls, change settings, link social providers to accounts,
  // seed users, add rules.
  router.post(`${CONTROL_PREFIX}control`, (call, res) => {
    const order = call.body;
    if (!isObjectBody(order)) return sendError(res, call, 400, 'Ordre invalide.', 'Invalid order.');
    try {
      if (order.reset === true) {
        store.reset();
        behaviour.clear();
        log.clear();
      }
      if (order.clearRules === true) behaviour.clear();
      if (order.release === true) behaviour.release();
      else if (typeof order.release === 'string') behaviour.release(order.release);
      for (const [key, value] of Object.entries(order.settings ?? {})) {
        if (!SETTING_KEYS.includes(key)) throw new Error(`unknown setting ${key}`);
        store.settings[key] = value;
      }
      for (const [provider, email] of Object.entries(order.social ?? {})) store.social.set(provider, email);
      const users = (order.users ?? []).map((entry) => {
        const user = store.putUser(entry);
        const answer = { ...publicUser(user), termsAccepted: store.hasAcceptedTerms(user) };
        if (entry.issueToken === true) answer.token = store.issueToken(user.id);
        return answer;
      });
      behaviour.add(order.rules ?? []);
      sendJson(res, 200, { users, rules: behaviour.list(), held: behaviour.heldCount });
    } catch (error) {
      sendJson(res, 400, { message: error.message });
    }
  });

  router.get(`${CONTROL_PREFIX}log`, (call, res) => {
    sendJson(res, 200, { requests: log.list({ path: call.query.get('path') ?? undefined, method: call.query.get('method') ?? undefined }) });
  });

  router.delete(`${CONTROL_PREFIX}log`, (call, res) => {
    log.clear();
    sendJson(res, 200, { requests: [] });
  });
}
