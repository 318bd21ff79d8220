import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { cutPoints, eventLines, piecesOf } from '../lib/streaming.mjs';
import { useStandIn } from './support.mjs';

const ctx = useStandIn();

// Posts to a streamed endpoint and keeps each piece of the body as it came;
// `leaveAfter` pieces, the caller closes the connection.
async function streamed(path, token, body, { leaveAfter } = {}) {
  const controller = new AbortController();
  const response = await fetch(new URL(path, ctx.standIn.url), {
    method: 'POST',
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
    signal: controller.signal,
  });
  if (!response.ok) return { status: response.status, body: await response.json() };
  const pieces = [];
  const reader = response.body.getReader();
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    pieces.push(Buffer.from(value));
    if (pieces.length === leaveAfter) {
      controller.abort();
      break;
    }
  }
  const text = Buffer.concat(pieces).toString('utf8');
  // only whole lines: a caller that left holds the start of one more
  const events = text.split('\n').slice(0, -1).filter((line) => line.startsWith('data: ')).map((line) => JSON.parse(line.slice(6)));
  return { status: response.status, contentType: response.headers.get('content-type'), pieces, events };
}

const textOf = (events) => events.map((event) => event.content ?? '').join('');
const streams = () => ctx.standIn.store.ai.streams;
const until = async (check) => {
  for (let tries = 0; tries < 100 && !check(); tries++) await new Promise((resolve) => setTimeout(resolve, 20));
  assert.ok(check());
};

describe('generation streams', () => {
  it('cuts the body inside the data prefix, inside every line and inside a character of several bytes', () => {
    const body = eventLines([{ content: 'é' }, { totalPrice: 1 }]);
    const points = cutPoints(body);
    assert.ok(points.includes(3), 'inside "data: "');
    const wide = body.indexOf(Buffer.from('é'));
    assert.ok(points.includes(wide + 1), 'between the two bytes of é');
    const secondLine = body.indexOf(0x0a) + 1;
    assert.ok(points.some((point) => point > secondLine && point < body.length - 1), 'inside the second line');
    assert.deepEqual(Buffer.concat(piecesOf(body)), body);
  });

  it('streams a chat answer in pieces, then the closing object with the cost, and keeps the conversation', async () => {
    const token = await ctx.signIn();
    const sent = await streamed('sorvane/chatbot/send', token, { message: 'Mon héros doute', bookId: 'b1', chapterId: null, conversationId: '', mode: 'chatbot', contextType: 'none', version: null });
    assert.equal(sent.status, 200);
    assert.match(sent.contentType, /^text\/event-stream/);
    assert.ok(sent.pieces.length > sent.events.length, 'more pieces than events');
    assert.ok(sent.pieces.some((piece) => piece.at(-1) !== 0x0a), 'a piece ends inside a line');
    const closing = sent.events.at(-1);
    assert.match(textOf(sent.events), /« Mon héros doute »/);
    assert.deepEqual([closing.useYourKey, closing.totalPrice], [false, 118]);
    const listed = await ctx.api('GET', 'sorvane/conversations?id=b1', { token });
    assert.deepEqual(listed.body.map((each) => [each.id, each.title, each.mode]), [[closing.conversationId, 'Mon héros doute', 'chatbot']]);
    const opened = await ctx.api('GET', `sorvane/conversation?id=${closing.conversationId}`, { token });
    assert.deepEqual(opened.body.messages.map((each) => [each.id, each.type]), [[closing.userMessageId, 'user'], [closing.modelMessageId, 'model']]);
    assert.equal(streams().at(-1).finished, true);
  });

  it('carries an error event when asked, and refuses a user without credits with 402 and a message', async () => {
    const token = await ctx.signIn();
    const sent = await streamed('sorvane/chatbot/send', token, { message: 'test [erreur]', conversationId: '', mode: 'chatbot' });
    assert.deepEqual(sent.events.filter((event) => 'error' in event), [{ error: 'Le modèle a hésité un instant.' }]);
    await ctx.client.control({ users: [{ email: 'ana@example.test', creditsBalance: 1 }] });
    const refused = await streamed('sorvane/ghostwriter/generate', token, { bookId: 'b1' });
    assert.deepEqual(refused, { status: 402, body: { message: 'Crédits insuffisants pour cette requête.' } });
  });

  it('notices a caller leaving before the end and takes no credits for it', async () => {
    const token = await ctx.signIn();
    const left = await streamed('sorvane/ghostwriter/generate', token, { bookId: 'b1' }, { leaveAfter: 2 });
    assert.equal(left.pieces.length, 2);
    await until(() => streams().at(-1)?.closedEarly === true);
    assert.equal(streams().at(-1).finished, false);
    assert.equal(ctx.standIn.store.userByEmail('ana@example.test').creditsBalance, 120);
  });

  it('starts the ghost writer and the short story with their marker, the story closing with its title', async () => {
    const token = await ctx.signIn();
    const ghost = await streamed('sorvane/ghostwriter/generate', token, { bookId: 'b1' });
    assert.equal(ghost.events[0].content, 'starting... ');
    assert.match(textOf(ghost.events), /<b>Rien d'autre<\/b>/);
    const story = await streamed('sorvane/generate/short', token, { wordsCount: 500 });
    assert.equal(story.events[0].content, 'starting');
    assert.deepEqual(story.events.at(-1), { title: 'Le phare des brumes', useYourKey: false, totalPrice: 116 });
  });
});

describe('single-answer AI tools and book AI settings', () => {
  it('answers each tool with its cost figures', async () => {
    const token = await ctx.signIn();
    const inspired = await ctx.api('POST', 'sorvane/inspire', { token, body: { prompt: 'un rival', bookId: 'b1', chapterOrder: -1, currentContent: 'deux mots' } });
    assert.equal(inspired.body.data.ideas.length, 3);
    assert.equal(inspired.body.data.ideas[0].relatedTo, 'Chapitre -1');
    const defined = await ctx.api('POST', 'sorvane/dictionary', { token, body: { word: 'plume' } });
    assert.deepEqual(Object.keys(defined.body.data), ['definition', 'example', 'literaryUsage']);
    const antonyms = await ctx.api('POST', 'sorvane/synonyms', { token, body: { word: 'rapide', type: 'antonymes' } });
    assert.deepEqual(antonyms.body.data.words, [{ word: 'lent', context: 'Registre courant' }]);
    const conjugated = await ctx.api('POST', 'sorvane/verb-conjugation', { token, body: { verb: 'chanter' } });
    assert.deepEqual(Object.keys(conjugated.body.data.conjugations), ['infinitif', 'indicatif', 'subjonctif présent', 'impératif', 'participe']);
    assert.deepEqual([conjugated.body.useYourKey, conjugated.body.totalPrice], [false, 116]);
  });

  it('keeps the AI settings and the guideline of a book under their read and written names, and a saved story', async () => {
    const token = await ctx.signIn();
    await ctx.api('PUT', 'book/sorvane-settings', { token, body: { bookId: 'b1', advancedPrompt: 'Toujours au présent' } });
    assert.deepEqual((await ctx.api('GET', 'book/sorvane-settings?bookId=b1', { token })).body, { advancedPrompt: 'Toujours au présent' });
    const guideline = { bookId: 'b1', plotSummary: 'Un phare', verbTense: '4', narrativeType: '1', dialogueType: '2', toneAtmosphere: 'Sombre', language: '2', themes: 'Deuil' };
    assert.equal((await ctx.api('POST', 'sorvane/book/guide-line', { token, body: guideline })).body, true);
    assert.deepEqual((await ctx.api('GET', 'book/ai/guideline?id=b1', { token })).body, {
      globalResume: 'Un phare', atmosphere: 'Sombre', themes: 'Deuil', verbeTense: 4, narrativeType: 1, dialogueType: 2, langue: 2,
    });
    const saved = await ctx.api('POST', 'sorvane/generate/add', { token, body: { title: 'T', resume: '', content: { type: 'doc', content: [] }, wordCount: 3 } });
    assert.equal(typeof saved.body.id, 'string');
    assert.equal(ctx.standIn.store.ai.stories[0].wordCount, 3);
  });
});

describe('language tools and the checker', () => {
  it('answers the reference panels, 404 with a message for what they do not know', async () => {
    const token = await ctx.signIn();
    assert.equal((await ctx.api('GET', 'dictionary/word?word=Plume', { token })).body.definitions.length, 4);
    assert.deepEqual((await ctx.api('GET', 'dictionary/synonyms?word=rapide', { token })).body.antonyms, ['lent']);
    const conjugated = (await ctx.api('GET', 'conjugation?verb=aimer', { token })).body;
    assert.equal(conjugated.indicatifPresent.premiereSingulier, "j'aime");
    assert.equal(conjugated.subjonctifPresent.troisiemePluriel, "qu'ils aiment");
    assert.deepEqual((await ctx.api('GET', 'encyclopedia/search?query=phare', { token })).body.map((each) => each.title), ['Phare', 'Phare du bout du monde']);
    assert.equal((await ctx.api('GET', 'encyclopedia/article?title=Phare', { token })).body.url, 'https://fr.wikipedia.org/wiki/Phare');
    const unknown = await ctx.api('GET', 'dictionary/word?word=zzz', { token, lang: 'en' });
    assert.deepEqual([unknown.status, unknown.body.message], [404, 'Word not found.']);
  });

  it('numbers the faults of each line of the checked text, offsets in UTF-16 units', async () => {
    const token = await ctx.signIn();
    const checked = await ctx.api('POST', 'corrector/check', { token, body: { text: 'Tout va bien.\n🌊 sa va , erreurr' } });
    assert.deepEqual(checked.body.grammarErrors.map(({ paragraphIndex, startIndex, endIndex, code }) => [paragraphIndex, startIndex, endIndex, code]), [[2, 3, 8, 'G'], [2, 8, 10, 'P']]);
    assert.deepEqual(checked.body.spellingErrors.map(({ startIndex, endIndex, word }) => [startIndex, endIndex, word]), [[11, 18, 'erreurr']]);
  });
});
