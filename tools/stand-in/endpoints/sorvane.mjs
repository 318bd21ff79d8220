// The AI assistant: the streamed generations (chat, refine, ghost writer,
// short story), the single-answer tools (inspiration, the smart dictionary,
// synonyms and conjugator), the conversations, saved short stories, each
// book's AI settings and AI guideline, and the book's tags.
//
// Every AI answer costs credits: a call costs 1, a stream 2, taken when the
// closing object goes out (a stream stopped early costs nothing). A user
// without enough credits gets 402 and the service's message. A chat message
// holding "[erreur]" makes its stream carry one error event.
import { randomUUID } from 'node:crypto';

import { conjugateByMood, DICTIONARY, SYNONYMS } from '../lib/language.mjs';
import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { sendEventStream } from '../lib/streaming.mjs';
import { CONTROL_PREFIX } from './control.mjs';
import { isObjectBody, textField } from './fields.mjs';

const CALL_COST = 1;
const STREAM_COST = 2;

// The ghost writer's passage: a marker first, markup and entities inside
// the text, so a screen that interprets either shows it.
export const GHOST_TEXT = [
  'La brume montait du port quand Élise ouvrit la lettre.',
  "Elle y lut trois mots : « Reviens avant l'aube ». <b>Rien d'autre</b> &amp; rien de plus.",
  'Derrière elle, la porte grinça.',
];
export const STORY_TITLE = 'Le phare des brumes';
export const STORY_TEXT = [
  "Au bout de la jetée, le phare clignait comme un œil fatigué.",
  "Marin l'homme-orchestre chante chaque soir pour les bateaux perdus.",
  "Une nuit, personne ne répondit à son chant.",
];

// The text cut into content pieces of a few words each.
function contentPieces(text, wordsPerPiece = 3) {
  const words = text.split(/(?<= )/);
  const pieces = [];
  for (let at = 0; at < words.length; at += wordsPerPiece) pieces.push({ content: words.slice(at, at + wordsPerPiece).join('') });
  return pieces;
}

const clock = () => new Date().toTimeString().slice(0, 5);

export function register(router, { store }) {
  const ai = () => store.ai;
  const delayMs = () => store.settings.aiStreamDelayMs;

  // The signed-in user with credits for `cost`, or an answer already sent.
  const payingUser = (call, res, cost) => {
    const user = signedInUser(store, call, res);
    if (!user) return null;
    if (user.creditsBalance < cost) {
      sendError(res, call, 402, 'Crédits insuffisants pour cette requête.', 'Not enough credits for this request.');
      return null;
    }
    return user;
  };
  const charge = (user, cost) => {
    user.creditsBalance = Math.round((user.creditsBalance - cost) * 100) / 100;
    user.aiUsage += cost;
    return { useYourKey: false, totalPrice: user.creditsBalance };
  };
  const stream = (call, res, user, events, closing) =>
    sendEventStream(res, { notes: ai().streams, path: call.path, userId: user.id, events, closing, delayMs: delayMs() });

  router.post('sorvane/chatbot/send', async (call, res) => {
    const user = payingUser(call, res, STREAM_COST);
    if (!user) return;
    const message = textField(call.body, 'message');
    if (message.trim() === '') return sendError(res, call, 400, 'Message requis.', 'A message is required.');
    const asked = textField(call.body, 'conversationId');
    const known = ai().conversations.get(asked);
    if (asked !== '' && known?.userId !== user.id) return sendError(res, call, 404, 'Conversation introuvable.', 'Conversation not found.');
    const conversation = known ?? ai().startConversation(user.id, call.body.bookId ?? null, message, textField(call.body, 'mode') || 'chatbot');
    const userMessage = { id: randomUUID(), message, type: 'user', date: clock() };
    conversation.messages.push(userMessage);
    const answer = `Voici ce que je pense de « ${message.trim()} » (contexte : ${textField(call.body, 'contextType') || 'none'}) :\n\n- **une piste** à creuser\n- une autre, plus *sombre*\n\nVoir [la référence](https://example.org/guide).`;
    const events = contentPieces(answer);
    if (message.includes('[erreur]')) events.splice(1, 0, { error: 'Le modèle a hésité un instant.' });
    await stream(call, res, user, events, () => {
      const modelMessage = { id: randomUUID(), message: answer, type: 'model', date: clock() };
      conversation.messages.push(modelMessage);
      return {
        conversationId: conversation.id,
        userMessageId: userMessage.id,
        userMessageDate: userMessage.date,
        modelMessageId: modelMessage.id,
        modelMessageDate: modelMessage.date,
        ...charge(user, STREAM_COST),
      };
    });
  });

  router.post('sorvane/ghostwriter/generate', async (call, res) => {
    const user = payingUser(call, res, STREAM_COST);
    if (!user) return;
    if (textField(call.body, 'bookId') === '') return sendError(res, call, 400, 'Livre requis.', 'A book is required.');
    const events = [{ content: 'starting... ' }, ...contentPieces(GHOST_TEXT.join('\n\n'))];
    await stream(call, res, user, events, () => charge(user, STREAM_COST));
  });

  router.post('sorvane/refine', async (call, res) => {
    const user = payingUser(call, res, STREAM_COST);
    if (!user) return;
    const chapter = store.chapters.chaptersOf(user.id).get(textField(call.body, 'chapterId'));
    if (!chapter) return sendError(res, call, 404, 'Chapitre introuvable.', 'Chapter not found.');
    const text = `Version perfectionnée de « ${chapter.title} », ton ${textField(call.body, 'toneAndAtmosphere') || 'neutre'}.\n\nLa phrase coule mieux, et la suivante aussi.`;
    await stream(call, res, user, contentPieces(text), () => charge(user, STREAM_COST));
  });

  router.post('sorvane/generate/short', async (call, res) => {
    const user = payingUser(call, res, STREAM_COST);
    if (!user) return;
    if (!Number.isInteger(call.body?.wordsCount)) return sendError(res, call, 400, 'Nombre de mots requis.', 'A word count is required.');
    const events = [{ content: 'starting' }, ...contentPieces(STORY_TEXT.join('\n\n'))];
    await stream(call, res, user, events, () => ({ title: STORY_TITLE, ...charge(user, STREAM_COST) }));
  });

  router.post('sorvane/generate/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const { content } = call.body ?? {};
    if (!(isObjectBody(content) || content === '')) return sendError(res, call, 400, 'Contenu requis.', 'Content is required.');
    const story = { id: randomUUID(), userId: user.id, ...call.body };
    ai().stories.push(story);
    sendJson(res, 200, { id: story.id });
  });

  router.post('sorvane/inspire', (call, res) => {
    const user = payingUser(call, res, CALL_COST);
    if (!user) return;
    const prompt = textField(call.body, 'prompt');
    if (prompt.trim() === '') return sendError(res, call, 400, 'Prompt requis.', 'A prompt is required.');
    const words = textField(call.body, 'currentContent').split(/\s+/).filter(Boolean).length;
    const ideas = [
      { idea: `Un rival inattendu (${prompt.trim()})`, reason: 'Il met la quête en danger.', relatedTo: `Chapitre ${call.body.chapterOrder}` },
      { idea: 'Une lettre jamais envoyée', reason: `Elle éclaire les ${words} mots déjà écrits.`, relatedTo: 'Passé du héros' },
      { idea: 'Un orage qui isole le village', reason: 'Il resserre le huis clos.', relatedTo: 'Atmosphère' },
    ];
    sendJson(res, 200, { ...charge(user, CALL_COST), data: { ideas } });
  });

  router.post('sorvane/dictionary', (call, res) => {
    const user = payingUser(call, res, CALL_COST);
    if (!user) return;
    const word = textField(call.body, 'word').trim();
    const known = DICTIONARY[word.toLowerCase()];
    const data = {
      definition: known?.definitions[0].definition ?? `Sens courant du mot « ${word} ».`,
      example: `Elle trempa sa ${word} dans l'encrier.`,
      literaryUsage: `Chez les romantiques, « ${word} » évoque l'écriture même.`,
    };
    sendJson(res, 200, { ...charge(user, CALL_COST), data });
  });

  router.post('sorvane/synonyms', (call, res) => {
    const user = payingUser(call, res, CALL_COST);
    if (!user) return;
    const word = textField(call.body, 'word').trim().toLowerCase();
    const type = textField(call.body, 'type');
    if (type !== 'synonymes' && type !== 'antonymes') return sendError(res, call, 400, 'Type inconnu.', 'Unknown type.');
    const entry = SYNONYMS[word];
    const list = entry ? (type === 'synonymes' ? entry.synonyms : entry.antonyms) : [];
    const words = list.map((each, index) => ({ word: each, context: index === 0 ? 'Registre courant' : 'Registre soutenu' }));
    sendJson(res, 200, { ...charge(user, CALL_COST), data: { words } });
  });

  router.post('sorvane/verb-conjugation', (call, res) => {
    const user = payingUser(call, res, CALL_COST);
    if (!user) return;
    const conjugations = conjugateByMood(textField(call.body, 'verb'));
    if (!conjugations) return sendError(res, call, 400, 'Verbe non reconnu.', 'Unknown verb.');
    sendJson(res, 200, { ...charge(user, CALL_COST), data: { conjugations } });
  });

  router.get('sorvane/conversations', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const list = ai().conversationsOf(user.id, call.query.get('id'));
    sendJson(res, 200, list.map(({ id, title, startDate, status, mode }) => ({ id, title, startDate, status, mode })));
  });

  router.get('sorvane/conversation', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const conversation = ai().conversations.get(call.query.get('id') ?? '');
    if (conversation?.userId !== user.id) return sendError(res, call, 404, 'Conversation introuvable.', 'Conversation not found.');
    sendJson(res, 200, { messages: conversation.messages, type: conversation.mode });
  });

  router.get('book/sorvane-settings', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    sendJson(res, 200, ai().settings.get(call.query.get('bookId') ?? '') ?? { advancedPrompt: '' });
  });

  router.put('book/sorvane-settings', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    const bookId = textField(call.body, 'bookId');
    if (bookId === '') return sendError(res, call, 400, 'Livre requis.', 'A book is required.');
    ai().settings.set(bookId, { advancedPrompt: textField(call.body, 'advancedPrompt') });
    sendJson(res, 200, true);
  });

  // The guideline is read and written under different names.
  router.get('book/ai/guideline', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    sendJson(res, 200, ai().guidelines.get(call.query.get('id') ?? '') ?? {});
  });

  router.post('sorvane/book/guide-line', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    const bookId = textField(call.body, 'bookId');
    if (bookId === '') return sendError(res, call, 400, 'Livre requis.', 'A book is required.');
    const sent = (key) => textField(call.body, key);
    ai().guidelines.set(bookId, {
      globalResume: sent('plotSummary'),
      atmosphere: sent('toneAtmosphere'),
      themes: sent('themes'),
      verbeTense: Number(sent('verbTense')) || 0,
      narrativeType: Number(sent('narrativeType')) || 0,
      dialogueType: Number(sent('dialogueType')) || 0,
      langue: Number(sent('language')) || 0,
    });
    sendJson(res, 200, true);
  });

  router.get(`${CONTROL_PREFIX}streams`, (call, res) => sendJson(res, 200, { streams: ai().streams }));
}
