// Program commands sent from the test itself, as the page would send them:
// POST /ipc/<command> with the key the program printed.
import { randomUUID } from 'node:crypto';

import { rawRequest } from './raw-http.mjs';

export async function command(program, name, args = {}) {
  const answer = await rawRequest(`${program.origin}/ipc/${name}`, {
    method: 'POST',
    headers: { 'X-Ipc-Key': program.key, 'Content-Type': 'application/json' },
    body: JSON.stringify(args),
  });
  const value = answer.text === '' ? null : JSON.parse(answer.text);
  if (answer.status !== 200) throw new Error(`${name} refused (${answer.status}): ${answer.text}`);
  return value;
}

// The keychain outlives a test's data folder, so each test's account gets an
// id of its own: no key or PIN of another test is found for it.
// The home tour counts as finished unless `extra` says otherwise.
export async function freshAccount(run, extra = {}) {
  const account = { email: 'ana@example.test', username: 'ana', id: randomUUID(), issueToken: true, guideTour: [{ 'home-basic': true }], ...extra };
  const [user] = (await run.service.control({ users: [account] })).users;
  return user;
}

// A user who signed in on this machine before: the token stored, the local
// database and key made, and optionally an offline PIN.
export async function returningUser(run, { pin, account } = {}) {
  const user = await freshAccount(run, account);
  await command(run.program, 'set_token', { token: user.token });
  const opened = await command(run.program, 'init_user', { data: { userId: user.id } });
  if (!opened.success) throw new Error(`init_user: ${opened.error}`);
  if (pin) {
    const set = await command(run.program, 'offline_pin_set', { data: { pin } });
    if (!set.success) throw new Error(`offline_pin_set: ${set.error}`);
  }
  return user;
}
