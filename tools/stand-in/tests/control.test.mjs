import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('behaviour rules', () => {
  it('answers as told for the given number of calls, then as usual', async () => {
    await ctx.client.control({ rules: [{ method: 'POST', path: 'login', times: 1, respond: { status: 503, body: { message: 'Maintenance' } } }] });
    const body = { email: 'ana@example.test', password: 'Plume-2024' };
    const failed = await ctx.api('POST', 'login', { body });
    assert.equal(failed.status, 503);
    assert.deepEqual(failed.body, { message: 'Maintenance' });
    assert.equal((await ctx.api('POST', 'login', { body })).status, 200);
  });

  it('answers a text body with its own type, as a failing gateway would', async () => {
    await ctx.client.control({ rules: [{ path: 'user/infos', respond: { status: 502, body: '<html>Bad gateway</html>', contentType: 'text/html' } }] });
    const answer = await ctx.api('GET', 'user/infos', { token: 'any' });
    assert.equal(answer.status, 502);
    assert.match(answer.headers.get('content-type'), /^text\/html/);
    assert.equal(answer.body, '<html>Bad gateway</html>');
  });

  it('holds a delayed call while others are answered', async () => {
    const token = await ctx.signIn();
    await ctx.client.control({ rules: [{ path: 'user/terms/accepted', delayMs: 300 }] });
    const finished = [];
    await Promise.all([
      ctx.api('GET', 'user/terms/accepted', { token }).then((answer) => finished.push(['delayed', answer.body])),
      ctx.api('GET', 'user/infos', { token }).then(() => finished.push(['prompt'])),
    ]);
    assert.deepEqual(finished, [['prompt'], ['delayed', true]]);
  });

  it('holds a call until the tests release it, and holds none after the release', async () => {
    const token = await ctx.signIn();
    await ctx.client.control({ rules: [{ path: 'user/infos', hold: true }] });
    let answered = false;
    const held = ctx.api('GET', 'user/infos', { token }).then((answer) => {
      answered = true;
      return answer;
    });
    // logged on arrival, then kept waiting
    for (let tries = 0; (await ctx.client.requests({ path: 'user/infos' })).length === 0; tries++) {
      assert.ok(tries < 250, 'the held call never arrived');
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    assert.equal((await ctx.client.control({})).held, 1);
    assert.equal(answered, false);
    await ctx.client.release('login');
    assert.equal(answered, false, 'a release of another path leaves it held');
    const { held: left, rules } = await ctx.client.release('user/infos');
    assert.deepEqual([left, rules], [0, []]);
    assert.equal((await held).status, 200);
    assert.equal((await ctx.api('GET', 'user/infos', { token })).status, 200);
    await assert.rejects(ctx.client.control({ rules: [{ path: 'login', hold: 'yes' }] }), /hold must be true/);
  });

  it('drops the connection, which the caller sees as a network failure', async () => {
    await ctx.client.control({ rules: [{ path: 'user/infos', drop: true }] });
    await assert.rejects(ctx.api('GET', 'user/infos', { token: 'any' }), TypeError);
  });

  it('refuses a malformed order without applying any of it', async () => {
    await assert.rejects(ctx.client.control({ settings: { nope: 1 } }), /unknown setting nope/);
    await assert.rejects(ctx.client.control({ rules: [{ method: 'GET' }] }), /needs a path/);
    await assert.rejects(ctx.client.control({ users: [{ username: 'no-mail' }] }), /needs an email/);
  });

  it('forgets rules, users, settings and the log on reset', async () => {
    await ctx.client.control({
      users: [{ email: 'bo@example.test', password: 'Bo-password' }],
      settings: { termsVersion: '2030-01' },
      rules: [{ path: 'login', respond: { status: 500 } }],
    });
    await ctx.api('POST', 'login', { body: {} });
    await ctx.client.reset();
    assert.deepEqual(await ctx.client.requests(), []);
    assert.equal((await ctx.api('POST', 'login', { body: { email: 'bo@example.test', password: 'Bo-password' } })).status, 401);
    const token = await ctx.signIn();
    assert.equal((await ctx.api('GET', 'user/terms/version', { token })).body, '2024-09');
  });
});

describe('request log', () => {
  it('keeps each call with its query order, headers and body, but not the control calls', async () => {
    await ctx.api('GET', 'changelog/latest?product=inkarn-desktop', { token: '', lang: 'en' });
    const body = { appName: 'Velkora Inkarn', errorType: 'UncaughtError', breadcrumbs: [] };
    await fetch(new URL('crash-report', ctx.standIn.url), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) });

    const requests = await ctx.client.requests();
    assert.deepEqual(requests.map((r) => `${r.method} ${r.path}`), ['GET changelog/latest', 'POST crash-report']);
    const [changelog, crash] = requests;
    assert.deepEqual(changelog.queryOrder, ['product', 'lang', 'plateforme']);
    assert.deepEqual(changelog.query, { product: 'inkarn-desktop', lang: 'en', plateforme: 'macos' });
    // An empty token is sent as "Bearer "; HTTP trims the value's last space.
    assert.equal(changelog.headers.authorization, 'Bearer');
    assert.deepEqual(crash.body, body);
    assert.equal(crash.url, '/crash-report');
    assert.equal(crash.headers.authorization, undefined);
    assert.ok(crash.seq > changelog.seq);

    assert.deepEqual((await ctx.client.requests({ path: 'crash-report' })).map((r) => r.path), ['crash-report']);
  });

  it('logs a call even when a rule answers it or it fails', async () => {
    await ctx.client.control({ rules: [{ path: 'login', respond: { status: 500 } }] });
    await ctx.api('POST', 'login', { body: { email: 'x' } });
    await ctx.api('GET', 'no/such/endpoint');
    assert.deepEqual((await ctx.client.requests()).map((r) => r.path), ['login', 'no/such/endpoint']);
  });
});

describe('answers outside the endpoints', () => {
  const cases = [
    { name: 'an unknown path', method: 'GET', path: 'nowhere', status: 404 },
    { name: 'a known path with another method', method: 'GET', path: 'login', status: 405 },
  ];
  for (const { name, method, path, status } of cases) {
    it(`answers ${status} to ${name}`, async () => {
      const answer = await ctx.api(method, path);
      assert.equal(answer.status, status);
      assert.equal(typeof answer.body.message, 'string');
    });
  }

  it('answers 400 to a body that claims JSON and is not', async () => {
    const response = await fetch(new URL('login', ctx.standIn.url), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{"email":' });
    assert.equal(response.status, 400);
  });
});

describe('CORS', () => {
  const preflight = (origin) => fetch(new URL('user/infos', ctx.standIn.url), {
    method: 'OPTIONS',
    headers: { Origin: origin, 'Access-Control-Request-Method': 'GET', 'Access-Control-Request-Headers': 'authorization' },
  });

  for (const origin of ['http://127.0.0.1:41234', 'http://localhost:5173']) {
    it(`admits the loopback page origin ${origin}`, async () => {
      const response = await preflight(origin);
      assert.equal(response.status, 204);
      assert.equal(response.headers.get('access-control-allow-origin'), origin);
      assert.match(response.headers.get('access-control-allow-headers'), /Authorization/);
    });
  }

  for (const origin of ['https://example.com', 'http://127.0.0.1.example.com', 'null']) {
    it(`gives no permission to ${origin}`, async () => {
      assert.equal((await preflight(origin)).headers.get('access-control-allow-origin'), null);
    });
  }
});
