import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import { it } from 'node:test';
import { fileURLToPath } from 'node:url';

const serverPath = fileURLToPath(new URL('../server.mjs', import.meta.url));

it('prints the address it serves first, answers there, and stops cleanly on SIGTERM', async () => {
  const child = spawn(process.execPath, [serverPath], { env: { ...process.env, STAND_IN_PORT: '0' }, stdio: ['ignore', 'pipe', 'inherit'] });
  const [firstLine] = await once(createInterface({ input: child.stdout }), 'line');
  const url = firstLine.match(/http:\/\/localhost:\d+\//)?.[0];
  assert.ok(url, firstLine);
  for (const host of ['localhost', '127.0.0.1']) {
    const response = await fetch(new URL('__stand-in/health', url.replace('localhost', host)));
    assert.deepEqual(await response.json(), { ok: true });
  }
  child.kill('SIGTERM');
  const [code] = await once(child, 'exit');
  assert.equal(code, 0);
});

it('refuses a port setting that is not a port', async () => {
  const child = spawn(process.execPath, [serverPath], { env: { ...process.env, STAND_IN_PORT: 'abc' }, stdio: 'ignore' });
  const [code] = await once(child, 'exit');
  assert.equal(code, 2);
});
