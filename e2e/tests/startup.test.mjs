import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, it } from 'node:test';

import { command, freshAccount, returningUser } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { eventually, tracePage } from '../support/page-trace.mjs';

const run = useProgram();

// Opens the main window's page with a trace of what it asks of its host.
async function openTraced(path = '') {
  const page = await run.openPage('about:blank');
  const steps = tracePage(page, run.standIn.url);
  await page.goto(path === '' ? run.program.url : `${run.program.origin}${path}#key=${run.program.key}`);
  return { page, steps };
}

describe('start-up of the main window', () => {
  it('restores a returning user online: commands and web calls in order, then the home screen', async () => {
    const user = await returningUser(run);
    await run.service.clearLog();
    const { page, steps } = await openTraced();

    await page.getByRole('heading', { name: 'Bibliothèque' }).waitFor();
    // The start-up road comes first; the library's own reads follow it.
    assert.deepEqual(steps.slice(0, 10), [
      'auto_migrate_electron',
      'get_token',
      'get_platform',
      'GET user/infos',
      'GET user/terms/accepted',
      'init_user',
      'offline_mode_get',
      'get_user_encryption_key',
      'db_initialize',
      'sync_user',
    ]);
    // No PIN yet and the terms accepted: the PIN is offered.
    await page.getByRole('dialog', { name: 'pin-setup' }).waitFor();

    const calls = await run.service.requests();
    assert.deepEqual(calls.slice(0, 2).map((call) => `${call.method} ${call.path}`), ['GET user/infos', 'GET user/terms/accepted']);
    for (const call of calls) {
      assert.equal(call.headers.authorization, `Bearer ${user.token}`);
      assert.deepEqual(call.queryOrder, ['lang', 'plateforme']);
      assert.equal(call.query.plateforme, 'macos');
    }
    assert.equal((await command(run.program, 'get_user_info')).id, user.id, 'the session is the returning user');
  });

  it('opens the sign-in window when no token is stored', async () => {
    const { page, steps } = await openTraced();
    await page.getByRole('heading', { name: 'Connexion' }).waitFor();
    assert.equal(new URL(page.url()).pathname, '/login/login/');
    assert.deepEqual(steps.slice(0, 3), ['auto_migrate_electron', 'get_token', 'offline_mode_get']);
    assert.equal(steps[3], 'auto_migrate_electron', 'the sign-in page passes the gate too');
  });

  it('asks for the PIN when the web service cannot be reached and the user has one', async () => {
    await returningUser(run, { pin: '2468' });
    await run.service.control({ rules: [{ path: 'user/infos', drop: true }] });
    const { page, steps } = await openTraced();

    await page.getByRole('dialog', { name: 'pin-verify' }).waitFor();
    assert.deepEqual(steps, ['auto_migrate_electron', 'get_token', 'get_platform', 'GET user/infos', 'offline_mode_get']);
    assert.equal(await page.locator('[data-kind]').count(), 0, 'no notification on the way offline');
    assert.equal(await command(run.program, 'get_token') !== null, true, 'the token is kept for the next online start');
  });

  it('signs out and opens the sign-in window when the service refuses the token and there is no PIN', async () => {
    await returningUser(run);
    await run.service.control({ rules: [{ path: 'user/infos', respond: { status: 401, body: { message: 'Session expirée.' } } }] });
    const { page, steps } = await openTraced();

    await page.getByRole('heading', { name: 'Connexion' }).waitFor();
    assert.deepEqual(steps.slice(0, 6), ['auto_migrate_electron', 'get_token', 'get_platform', 'GET user/infos', 'offline_mode_get', 'remove_token']);
    assert.equal(await command(run.program, 'get_token'), null);
  });

  it('says so when the local database cannot be opened, and goes on signed in', async () => {
    const user = await freshAccount(run);
    await command(run.program, 'set_token', { token: user.token });
    // A folder where the user's database file belongs: it cannot be opened.
    await mkdir(join(run.dataDir, `velkora-local-${user.id}.db`));
    const { page, steps } = await openTraced();

    await page.getByRole('heading', { name: 'Bibliothèque' }).waitFor();
    const notices = page.locator('[data-kind="error"]');
    await eventually(async () => (await notices.count()) === 2);
    assert.deepEqual(await notices.allTextContents(), [
      "Erreur lors de l'initialisation de votre espace local",
      "Vos données locales n'ont pas pu être ouvertes sur cet appareil.",
    ]);
    assert.equal(steps.includes('sync_user'), false);
    assert.equal(steps.includes('db_initialize'), false, 'without a key nothing is opened');
  });
});
