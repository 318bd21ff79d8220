// Per test: a fresh data folder, a stand-in of the web service on a free
// port, the program in serve mode pointed at it, and a page in a fresh
// browser context. One browser serves the tests of a file.
//
//   const run = useProgram();
//   it('...', async () => { const page = await run.openPage(); ... });
import { mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, afterEach, before, beforeEach } from 'node:test';

import { startStandIn } from '../../tools/stand-in/app.mjs';
import { standInClient } from '../../tools/stand-in/client.mjs';
import { launchBrowser, newPage } from './browser.mjs';
import { command } from './commands.mjs';
import { artifactsDir } from './paths.mjs';
import { startProgram } from './program.mjs';

export function useProgram({ locale } = {}) {
  const run = {};
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(() => browser?.close());
  beforeEach(async () => {
    run.dataDir = await mkdtemp(join(tmpdir(), 'velkora-e2e-data-'));
    run.standIn = await startStandIn({ port: 0 });
    run.service = standInClient(run.standIn.url);
    run.program = await startProgram({ dataDir: run.dataDir, apiUrl: run.standIn.url, webUrl: `${run.standIn.url}site/` });
    // The token lives in the keychain, which outlives the test's data folder.
    await command(run.program, 'remove_token');
    // The page is made on first use: a renderer costs seconds on a busy machine.
    run.openPage = async (path = '') => {
      if (!run.page) ({ context: run.context, page: run.page } = await newPage(browser, { locale }));
      await run.page.goto(path === '' ? run.program.url : new URL(path, run.program.origin).toString());
      return run.page;
    };
  });
  afterEach(async () => {
    await run.context?.close();
    await run.program?.stop();
    await run.standIn?.close();
    if (run.dataDir) await rm(run.dataDir, { recursive: true, force: true });
    for (const key of Object.keys(run)) delete run[key];
  });
  return run;
}

// Keeps a picture of the page as a test artifact (never committed).
export async function saveScreenshot(page, name) {
  await mkdir(artifactsDir, { recursive: true });
  const path = join(artifactsDir, `${name}.png`);
  await page.screenshot({ path, fullPage: true });
  return path;
}
