// The reference panels of the editor (dictionary, synonyms, conjugation,
// encyclopedia) and the language checker: no cost, answered from the small
// tables of lib/language.mjs.
import { ARTICLES, check, conjugate, DICTIONARY, SYNONYMS } from '../lib/language.mjs';
import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { textField } from './fields.mjs';

export function register(router, { store }) {
  const asked = (call, key) => (call.query.get(key) ?? '').trim().toLowerCase();
  const notInDictionary = (call, res) => sendError(res, call, 404, 'Mot introuvable.', 'Word not found.');

  router.get('dictionary/word', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    const entry = DICTIONARY[asked(call, 'word')];
    if (!entry) return notInDictionary(call, res);
    sendJson(res, 200, entry);
  });

  router.get('dictionary/synonyms', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    const entry = SYNONYMS[asked(call, 'word')];
    if (!entry) return notInDictionary(call, res);
    sendJson(res, 200, entry);
  });

  router.get('conjugation', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    const entry = conjugate(asked(call, 'verb'));
    if (!entry) return sendError(res, call, 404, 'Verbe inconnu.', 'Unknown verb.');
    sendJson(res, 200, entry);
  });

  router.get('encyclopedia/search', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    const query = asked(call, 'query');
    sendJson(res, 200, ARTICLES.filter((article) => query !== '' && article.title.toLowerCase().includes(query)).map(({ title, snippet }) => ({ title, snippet })));
  });

  router.get('encyclopedia/article', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    const article = ARTICLES.find((each) => each.title === (call.query.get('title') ?? ''));
    if (!article) return sendError(res, call, 404, 'Article introuvable.', 'Article not found.');
    const { title, extract, url } = article;
    sendJson(res, 200, { title, extract, url });
  });

  router.post('corrector/check', (call, res) => {
    if (!signedInUser(store, call, res)) return;
    sendJson(res, 200, check(textField(call.body, 'text')));
  });
}
