// Pictures of the frame's dialogs in the light palette and in both
// languages, kept in e2e/artifacts/ for a person to look at: About and
// feedback, the terms, the changelog, both PIN dialogs, and the take-over
// gate when the take-over fails.
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, describe, it } from 'node:test';

import { command, returningUser } from '../support/commands.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { startProgram } from '../support/program.mjs';

const run = useProgram();

async function open(lang) {
  const page = await run.openPage('about:blank');
  await run.context.addCookies(['lang', 'theme'].map((name) => ({ name, value: name === 'lang' ? lang : 'light', url: run.program.origin })));
  await page.goto(run.program.url);
  return page;
}

// Fonts and the entering animations settle before the picture.
async function picture(page, name) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(700);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'light', `${name} is drawn in the light palette`);
  await saveScreenshot(page, `light-${name}`);
}

const texts = {
  fr: { welcome: 'Bibliothèque', about: "À propos d'Velkora", aboutTitle: 'À propos de Inkarn', feedback: 'Signaler un bug', feedbackTitle: 'Signaler un bug ou une suggestion', subject: 'Sujet', message: 'Décrivez le bug ou votre suggestion...', retry: 'Réessayer' },
  en: { welcome: 'Library', about: 'About Velkora', aboutTitle: 'About Inkarn', feedback: 'Report a bug', feedbackTitle: 'Report a bug or suggestion', subject: 'Subject', message: 'Describe the bug or your suggestion...', retry: 'Retry' },
};

const changelog = {
  version: '0.11.1',
  title: 'Des chapitres plus sûrs',
  summary: 'Cette version renforce la synchronisation.',
  items: ['feature', 'improvement', 'fix', 'security', 'removal'].map((type, index) => ({ type, title: `Changement ${index + 1}` })),
};

let previousData;
afterEach(async () => {
  if (previousData) await rm(previousData, { recursive: true, force: true });
  previousData = undefined;
});

for (const lang of ['fr', 'en']) {
  const say = texts[lang];
  describe(`light palette, ${lang}`, () => {
    it('About and feedback', async () => {
      await returningUser(run, { pin: '2468' });
      const page = await open(lang);
      await page.getByRole('heading', { name: say.welcome }).waitFor();
      await page.getByRole('button', { name: say.about }).click();
      const about = page.getByRole('dialog', { name: say.aboutTitle });
      await about.waitFor();
      await picture(page, `about-${lang}`);
      await about.locator('header button').click();
      await about.waitFor({ state: 'detached' });

      await page.getByRole('button', { name: say.feedback }).click();
      const feedback = page.getByRole('dialog', { name: say.feedbackTitle });
      await feedback.waitFor();
      await feedback.getByPlaceholder(say.subject).fill('Export');
      await feedback.getByPlaceholder(say.message).fill("L'export en PDF s'arrête au chapitre 3.");
      await picture(page, `feedback-${lang}`);
    });

    it('terms', async () => {
      await returningUser(run, { pin: '2468', account: { termsAccepted: false } });
      const page = await open(lang);
      await page.getByRole('dialog', { name: 'terms' }).waitFor();
      await picture(page, `terms-${lang}`);
    });

    it('changelog', async () => {
      await returningUser(run, { pin: '2468' });
      await run.service.control({ settings: { changelog } });
      const page = await open(lang);
      await page.getByRole('dialog', { name: 'changelog' }).waitFor();
      await picture(page, `changelog-${lang}`);
    });

    it('PIN setup and PIN entry', async () => {
      const user = await returningUser(run);
      const page = await open(lang);
      await page.getByRole('dialog', { name: 'pin-setup' }).waitFor();
      await picture(page, `pin-setup-${lang}`);

      await command(run.program, 'offline_pin_set', { data: { pin: '2468' } });
      await command(run.program, 'sync_user', { data: { userId: user.id, username: 'ana', email: user.email } });
      await run.service.control({ rules: [{ path: 'user/infos', drop: true }] });
      await page.reload();
      await page.getByRole('dialog', { name: 'pin-verify' }).waitFor();
      await picture(page, `pin-verify-${lang}`);
    });

    it('take-over gate after a failed take-over', async () => {
      // A previous version's database to take over, and an installation
      // settings file that cannot be written: the take-over fails.
      previousData = await mkdtemp(join(tmpdir(), 'velkora-e2e-previous-'));
      await mkdir(join(previousData, 'Velkora Inkarn'));
      await writeFile(join(previousData, 'Velkora Inkarn', `velkora-local-${randomUUID()}.db`), '');
      await mkdir(join(run.dataDir, 'app-config.json'));
      await run.program.stop();
      run.program = await startProgram({ dataDir: run.dataDir, apiUrl: run.standIn.url, webUrl: `${run.standIn.url}site/`, env: { XDG_DATA_HOME: previousData } });

      const page = await open(lang);
      await page.getByRole('alert').getByRole('button', { name: say.retry }).waitFor();
      await picture(page, `migration-error-${lang}`);
    });
  });
}
