// The two dialogs of the home screen's right bar: About, and the feedback
// that reaches the web service.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { returningUser } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

// The home screen of a returning user with nothing left to ask at start.
async function openHome(lang = 'fr') {
  await returningUser(run, { pin: '2468' });
  const page = await run.openPage('about:blank');
  await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
  await page.goto(run.program.url);
  await page.getByRole('heading', { name: 'Bibliothèque' }).or(page.getByRole('heading', { name: 'Library' })).waitFor();
  return page;
}

async function openFeedback(page) {
  await page.getByRole('button', { name: 'Signaler un bug' }).click();
  const dialog = page.getByRole('dialog', { name: 'Signaler un bug ou une suggestion' });
  await dialog.waitFor();
  return dialog;
}

const notices = (page, kind) => page.locator(`[data-kind="${kind}"]`);

describe('About', () => {
  for (const [lang, button, title] of [
    ['fr', "À propos d'Velkora", 'À propos de Inkarn'],
    ['en', 'About Velkora', 'About Inkarn'],
  ]) {
    it(`shows the running version and closes (${lang})`, async () => {
      const page = await openHome(lang);
      await page.getByRole('button', { name: button }).click();
      const dialog = page.getByRole('dialog', { name: title });
      await dialog.waitFor();
      await dialog.getByText('Velkora Inkarn').waitFor();
      await dialog.getByText('0.11.1', { exact: true }).waitFor();
      // the close button of the header: About has no footer
      await dialog.locator('header button').click();
      await dialog.waitFor({ state: 'detached' });
      assert.equal(await page.evaluate(() => document.body.style.overflow), '', 'the page scrolls again');
    });
  }
});

describe('feedback', () => {
  it('refuses a blank subject and sends nothing', async () => {
    const page = await openHome();
    const dialog = await openFeedback(page);
    await dialog.getByPlaceholder('Sujet').fill('   ');
    await dialog.getByPlaceholder('Décrivez le bug ou votre suggestion...').fill("L'export plante.");
    await dialog.getByRole('button', { name: 'Envoyer' }).click();
    await notices(page, 'error').getByText('Veuillez remplir le sujet et le message.').waitFor();
    await page.waitForTimeout(300);
    assert.deepEqual(await run.service.requests({ path: 'feedback' }), []);
    assert.equal(await dialog.isVisible(), true);
  });

  it('sends the subject and the message as typed, thanks, and closes', async () => {
    const page = await openHome();
    const dialog = await openFeedback(page);
    await dialog.getByPlaceholder('Sujet').fill(' Export ');
    await dialog.getByPlaceholder('Décrivez le bug ou votre suggestion...').fill("L'export plante\nau chapitre 3.");
    await dialog.getByRole('button', { name: 'Envoyer' }).click();
    await notices(page, 'success').getByText('Merci ! Votre message a été envoyé.').waitFor();
    await dialog.waitFor({ state: 'detached' });
    const [sent, ...more] = await run.service.requests({ path: 'feedback' });
    assert.equal(more.length, 0);
    assert.equal(sent.method, 'POST');
    assert.deepEqual(sent.body, { subject: ' Export ', message: "L'export plante\nau chapitre 3." });
    assert.match(sent.headers.authorization, /^Bearer .+/);
    assert.equal(sent.query.lang, 'fr');
  });

  it("keeps the dialog and its fields when the service fails, with the service's message", async () => {
    const page = await openHome();
    await run.service.control({ rules: [{ path: 'feedback', respond: { status: 503, body: { message: 'Service en maintenance.' } }, times: 1 }] });
    const dialog = await openFeedback(page);
    await dialog.getByPlaceholder('Sujet').fill('Export');
    await dialog.getByPlaceholder('Décrivez le bug ou votre suggestion...').fill("L'export plante.");
    await dialog.getByRole('button', { name: 'Envoyer' }).click();
    await notices(page, 'error').getByText('Service en maintenance.').waitFor();
    await eventually(async () => (await dialog.getByRole('button', { name: 'Envoyer' }).count()) === 1);
    assert.equal(await dialog.getByPlaceholder('Sujet').inputValue(), 'Export');
    assert.equal(await dialog.getByPlaceholder('Décrivez le bug ou votre suggestion...').inputValue(), "L'export plante.");
    assert.equal(await notices(page, 'success').count(), 0);

    // The same sending goes through once the service is back.
    await dialog.getByRole('button', { name: 'Envoyer' }).click();
    await dialog.waitFor({ state: 'detached' });
    assert.equal((await run.service.requests({ path: 'feedback' })).length, 2);
  });
});
