// The assistant against the stand-in: the chat's answer growing while it
// streams through the HTTP bridge, its cost, the conversation list; the
// pictures of the panel's views in both languages.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { settle } from '../support/books.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';
import { openServerChapter, rightPanel, streamsOf } from '../support/sorvane.mjs';

const run = useProgram();

// The texts the last answer bubble showed, sampled until the stream ended.
async function answerTexts(page, until) {
  const seen = [];
  const answer = page.locator('[data-message-type="model"]').last();
  const end = Date.now() + 60_000;
  while (Date.now() < end) {
    const text = (await answer.count()) > 0 ? (await answer.innerText()).trim() : '';
    if (text !== '' && text !== seen.at(-1)) seen.push(text);
    if (await until()) break;
    await page.waitForTimeout(30);
  }
  return seen;
}

describe('assistant panel', () => {
  it('shows a chat answer growing while it streams, then its cost, and lists the conversation', async () => {
    // The answer comes in twelve pieces: at half a second each, every step
    // of its growth stays on screen long enough for a loaded machine to
    // sample it.
    await run.service.control({ settings: { aiStreamDelayMs: 500 } });
    const { page } = await openServerChapter(run);
    const panel = await rightPanel(page, 'Sorvane');
    await panel.getByRole('heading', { name: 'Bienvenue sur Sorvane' }).waitFor();
    await saveScreenshot(page, 'sorvane-chat-welcome-fr');

    const input = panel.getByRole('textbox', { name: "Qu'avez-vous à l'esprit?" });
    await input.fill('Mon héros doute');
    await input.press('Enter');
    await panel.getByTestId('sorvane-typing').waitFor();
    const streams = () => streamsOf(run, 'sorvane/chatbot/send');
    const texts = await answerTexts(page, async () => streams()[0]?.finished === true);
    assert.ok(texts.length >= 4, `the answer grew in steps: ${JSON.stringify(texts)}`);
    for (let index = 1; index < texts.length; index++) assert.ok(texts[index].length >= texts[index - 1].length, 'each step holds more');

    await panel.getByText('une autre, plus sombre').waitFor();
    assert.equal(await panel.locator('strong', { hasText: 'une piste' }).count(), 1, 'the answer reads as Markdown');
    await page.getByText('118 crédits').waitFor();
    await saveScreenshot(page, 'sorvane-chat-answer-fr');

    // the second message continues the conversation the first one started
    await input.fill('Et ensuite ?');
    await input.press('Enter');
    await eventually(() => streams().length === 2 && streams()[1].finished);
    const sent = (await run.service.requests({ path: 'sorvane/chatbot/send' })).map((request) => request.body);
    assert.equal(sent[0].conversationId, '');
    assert.deepEqual(Object.keys(sent[0]), ['message', 'bookId', 'chapterId', 'conversationId', 'mode', 'contextType', 'version']);
    assert.equal(sent[1].conversationId, [...run.standIn.store.ai.conversations.keys()][0]);
    assert.deepEqual([sent[0].version, sent[0].contextType], [2, 'none']);

    await panel.getByRole('button', { name: 'Afficher la liste des conversations' }).click();
    await panel.getByRole('button', { name: /Mon héros doute/ }).waitFor();
    await saveScreenshot(page, 'sorvane-conversation-list-fr');
    await panel.getByRole('button', { name: /Mon héros doute/ }).click();
    await eventually(async () => (await panel.locator('[data-message-type]').count()) === 4);
  });

  it('asks before sending the chapter as context, shows an error event and a 402 refusal with its message', async () => {
    const { page } = await openServerChapter(run);
    const panel = await rightPanel(page, 'Sorvane');
    await panel.getByRole('button', { name: 'Chapitre', exact: true }).click();
    const question = page.getByRole('alertdialog');
    await question.getByText('Le contenu du chapitre actuel sera envoyé').waitFor();
    await saveScreenshot(page, 'sorvane-chat-context-fr');
    await question.getByRole('button', { name: 'Confirmer' }).click();

    const input = panel.getByRole('textbox');
    await input.fill('test [erreur]');
    await input.press('Enter');
    await page.locator('[data-kind="error"]').getByText('Le modèle a hésité un instant.').waitFor();
    await eventually(() => streamsOf(run, 'sorvane/chatbot/send')[0]?.finished === true);
    assert.equal((await run.service.requests({ path: 'sorvane/chatbot/send' }))[0].body.contextType, 'chapter');

    await run.service.control({ users: [{ email: 'ana@example.test', creditsBalance: 0 }] });
    await input.fill('Encore');
    await input.press('Enter');
    await page.locator('[data-kind="error"]').getByText('Crédits insuffisants pour cette requête.').waitFor();
    assert.equal(await panel.locator('[data-message-type="user"]').count(), 2, "the user's message stays");
  });

  it('pictures of the panel in English', async () => {
    const { page } = await openServerChapter(run, { lang: 'en' });
    const panel = await rightPanel(page, 'Sorvane');
    await panel.getByRole('heading', { name: 'Welcome to Sorvane' }).waitFor();
    const input = panel.getByRole('textbox', { name: "What's on your mind?" });
    await input.fill('My hero hesitates');
    await input.press('Enter');
    await eventually(() => streamsOf(run, 'sorvane/chatbot/send')[0]?.finished === true);
    await panel.getByText('une autre, plus sombre').waitFor();
    await settle(page);
    await saveScreenshot(page, 'sorvane-chat-answer-en');
    await panel.getByRole('button', { name: 'Show the list of conversations' }).click();
    await panel.getByRole('button', { name: /My hero hesitates/ }).waitFor();
    await saveScreenshot(page, 'sorvane-conversation-list-en');
  });
});
