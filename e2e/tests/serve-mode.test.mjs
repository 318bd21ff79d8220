import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useProgram } from '../support/fixture.mjs';
import { rawRequest } from '../support/raw-http.mjs';

const run = useProgram();

// A page that stays where it is: without a stored token the main window's
// page moves to the sign-in window's path, the sign-in page does not.
const openSteadyPage = () => run.openPage('/login/login/');

// A command called from inside the served page with the key of the address
// the program printed, as the interface's platform layer does.
function callFromPage(page, command, args) {
  return page.evaluate(async ({ key, command, args }) => {
    const response = await fetch(`/ipc/${command}`, {
      method: 'POST',
      headers: { 'X-Ipc-Key': key, 'Content-Type': 'application/json' },
      body: args === undefined ? '' : JSON.stringify(args),
    });
    // Read as text first, so that an answer that is no JSON shows as it came.
    const text = await response.text();
    try {
      return { status: response.status, value: JSON.parse(text) };
    } catch {
      return { status: response.status, text };
    }
  }, { key: run.program.key, command, args });
}

describe('serve mode', () => {
  it('serves the page and answers its commands with the key from its address', async () => {
    const page = await openSteadyPage();
    assert.equal(await page.title(), 'Velkora Inkarn');
    assert.deepEqual(await callFromPage(page, 'get_platform', {}), { status: 200, value: 'macos' });
    assert.deepEqual(await callFromPage(page, 'get_platform'), { status: 200, value: 'macos' }, 'an empty body counts as {}');
    assert.deepEqual(await callFromPage(page, 'no_such_command', {}), { status: 400, value: 'Command no_such_command not found' });
  });

  it('serves the entry page for any path of the interface', async () => {
    const page = await run.openPage('/login/login/');
    assert.equal(await page.title(), 'Velkora Inkarn');
  });

  it('tells a second tab opened without the key to open the printed address', async () => {
    await run.openPage();
    const second = await run.context.newPage();
    await second.goto(`${run.program.origin}/`);
    const alert = second.getByRole('alert');
    await alert.getByText("Ouvrez l'adresse affichée par le programme").waitFor();
    assert.equal(await second.getByText('La migration automatique a échoué').count(), 0);
    await second.close();
  });

  const refusals = [
    { name: 'no key', headers: {}, status: 401 },
    { name: 'a wrong key', headers: { 'X-Ipc-Key': '0'.repeat(32) }, status: 401 },
    { name: 'the key with a letter changed', key: (key) => key.slice(0, -1) + (key.endsWith('a') ? 'b' : 'a'), status: 401 },
    { name: 'the right key from a foreign page', key: (key) => key, headers: { Origin: 'http://localhost:3001' }, status: 403 },
    { name: 'the right key from another loopback port', key: (key) => key, headers: { Origin: 'http://127.0.0.1:1' }, status: 403 },
  ];
  for (const { name, key, headers = {}, status } of refusals) {
    it(`refuses a command with ${name}: ${status}`, async () => {
      const sent = { 'Content-Type': 'application/json', ...headers };
      if (key) sent['X-Ipc-Key'] = key(run.program.key);
      const answer = await rawRequest(`${run.program.origin}/ipc/get_platform`, { method: 'POST', headers: sent, body: '{}' });
      assert.equal(answer.status, status);
      assert.notEqual(answer.text, '"macos"');
    });
  }

  it('accepts the key with its own origin, and keeps the event stream behind the key', async () => {
    const own = await rawRequest(`${run.program.origin}/ipc/get_platform`, {
      method: 'POST',
      headers: { 'X-Ipc-Key': run.program.key, Origin: run.program.origin },
      body: '{}',
    });
    assert.deepEqual([own.status, own.text], [200, '"macos"']);
    assert.equal((await rawRequest(`${run.program.origin}/ipc-events?key=${'1'.repeat(32)}`)).status, 401);
  });

  it('ends with status 0 on SIGTERM', async () => {
    assert.deepEqual(await run.program.stop(), { code: 0, signal: null });
  });
});

describe('the stand-in seen from the served page', () => {
  it('answers a cross-origin call of the page and logs it with the page origin', async () => {
    const [ana] = (await run.service.control({ users: [{ email: 'ana@example.test', issueToken: true }] })).users;
    // The interface itself reaches the service through the bridge, and its
    // pages' policy admits no other port; a picture of the program's origin
    // is a document of that origin without the policy.
    const page = await run.openPage('/logo.png');
    const answer = await page.evaluate(async ({ apiUrl, token }) => {
      const url = new URL('user/infos', apiUrl);
      url.searchParams.set('lang', 'en');
      url.searchParams.set('plateforme', 'macos');
      const response = await fetch(url, { headers: { Authorization: `Bearer ${token}` } });
      return { status: response.status, body: await response.json() };
    }, { apiUrl: run.standIn.url, token: ana.token });

    assert.equal(answer.status, 200);
    assert.equal(answer.body.email, 'ana@example.test');
    const [logged] = await run.service.requests({ path: 'user/infos' });
    assert.equal(logged.headers.origin, run.program.origin);
    assert.deepEqual(logged.queryOrder, ['lang', 'plateforme']);
  });
});
