import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { returningUser } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

// The main window's page, signed in so that it stays on the home route.
async function openMain() {
  await returningUser(run, { pin: '2468' });
  const page = await run.openPage();
  await page.getByRole('heading', { name: 'Bibliothèque' }).waitFor();
  return page;
}

async function reportsReceived() {
  return run.service.requests({ path: 'crash-report' });
}

describe('crash reports of the interface', () => {
  it('sends an uncaught error of the main window with its fields in order, through the bridge', async () => {
    const page = await openMain();
    await page.evaluate(() => setTimeout(() => {
      throw new TypeError('the plot thickens');
    }));

    await eventually(async () => (await reportsReceived()).length === 1, { describe: () => 'no crash report arrived' });
    const [report] = await reportsReceived();
    const userAgent = await page.evaluate(() => navigator.userAgent);
    assert.equal(report.method, 'POST');
    assert.deepEqual(report.queryOrder, [], 'no lang, no plateforme');
    assert.equal(report.headers.authorization, undefined);
    assert.match(report.headers['content-type'], /^application\/json/);
    assert.deepEqual(Object.keys(report.body), ['appName', 'appVersion', 'platform', 'osVersion', 'errorType', 'errorMessage', 'stackTrace', 'screenName', 'breadcrumbs']);
    assert.deepEqual({ ...report.body, stackTrace: undefined }, {
      appName: 'Velkora Inkarn',
      appVersion: '0.11.1',
      platform: 'desktop-linux',
      osVersion: userAgent,
      errorType: 'UncaughtError',
      errorMessage: 'the plot thickens',
      stackTrace: undefined,
      screenName: '/',
      breadcrumbs: [],
    });
    assert.match(report.body.stackTrace, /the plot thickens/);
  });

  it('sends an unhandled rejection with a plain reason without a stack, and nothing from the sign-in window', async () => {
    const page = await openMain();
    await page.evaluate(() => void Promise.reject('no reason given'));
    await eventually(async () => (await reportsReceived()).length === 1);
    const [report] = await reportsReceived();
    assert.equal(report.body.errorType, 'UnhandledRejection');
    assert.equal(report.body.errorMessage, 'no reason given');
    assert.equal('stackTrace' in report.body, false);

    await page.goto(`${run.program.origin}/login/login/`);
    await page.getByRole('heading', { name: 'Connexion' }).waitFor();
    await page.evaluate(() => setTimeout(() => {
      throw new Error('in the sign-in window');
    }));
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.equal((await reportsReceived()).length, 1);
  });
});
