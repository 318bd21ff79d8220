// Book and series spells with their tags, as the spell screens call them.
// A book spell's tags are ids of its book's tags; the list resolves them,
// and a removed book tag is stripped from every spell of its book. Series
// spells keep their tag ids as given. Every call is the signed-in user's own.
import { randomUUID } from 'node:crypto';

import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { isObjectBody, textField } from './fields.mjs';

const OPTIONAL_TEXTS = ['powerLevel', 'components', 'limitations', 'notes'];

// The list form of a description: at most 150 characters, then "...".
export function preview(text) {
  const characters = [...text];
  return characters.length > 150 ? `${characters.slice(0, 150).join('')}...` : text;
}

function optionalText(body, key) {
  const value = body?.[key];
  return typeof value === 'string' ? value : null;
}

function tagIds(body) {
  return Array.isArray(body?.tags) ? body.tags.filter((id) => typeof id === 'string') : [];
}

// The values of a spell as a body sends them.
function valuesOf(body) {
  const values = {
    name: textField(body, 'name'),
    description: textField(body, 'description'),
    appearance: textField(body, 'appearance'),
    tags: tagIds(body),
  };
  for (const key of OPTIONAL_TEXTS) values[key] = optionalText(body, key);
  return values;
}

function owned(map, user, id) {
  const entry = map.get(id);
  return entry && entry.userId === user.id ? entry : null;
}

function spellNotFound(res, call) {
  sendError(res, call, 404, 'Sort non trouvé.', 'Spell not found.');
}

function invalidSpell(res, call) {
  sendError(res, call, 400, 'Sort invalide.', 'Invalid spell.');
}

function tagProps(tag) {
  return { id: tag.id, name: tag.name, color: tag.color };
}

export function register(router, { store }) {
  // Looked up at each call: a reset of the service replaces the maps.
  const maps = () => store.spells;
  const signedIn = (call, res) => signedInUser(store, call, res);
  const mine = (map, user, key, value) => [...map.values()].filter((e) => e.userId === user.id && e[key] === value);

  // ---- book spells ----
  router.get('spell/list', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const bookId = call.query.get('bookid') ?? '';
    const tags = mine(maps().bookTags, user, 'bookId', bookId).map(tagProps);
    const tagOf = new Map(tags.map((tag) => [tag.id, tag]));
    const spells = mine(maps().book, user, 'bookId', bookId).map((spell) => ({
      id: spell.id,
      name: spell.name,
      description: preview(spell.description),
      tags: spell.tags.filter((id) => tagOf.has(id)).map((id) => tagOf.get(id)),
      seriesSpellId: spell.seriesSpellId,
    }));
    // The book's spells switch as the books family keeps it on the shelf.
    const enabled = store.library.shelfOf(user.id).books.get(bookId)?.tools?.spells === true;
    sendJson(res, 200, { spells, tags, enabled });
  });
  router.get('spell/detail', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const spell = owned(maps().book, user, call.query.get('spellid') ?? '');
    if (!spell) return spellNotFound(res, call);
    const { userId: _user, bookId: _book, ...props } = spell;
    sendJson(res, 200, props);
  });
  router.post('spell/add', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    if (!isObjectBody(call.body) || textField(call.body, 'bookId') === '') return invalidSpell(res, call);
    const id = randomUUID();
    maps().book.set(id, {
      id, userId: user.id, bookId: call.body.bookId, ...valuesOf(call.body),
      seriesSpellId: optionalText(call.body, 'seriesSpellId'),
    });
    sendJson(res, 200, id);
  });
  router.put('spell/update', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const spell = owned(maps().book, user, textField(call.body, 'id'));
    if (!spell) return spellNotFound(res, call);
    Object.assign(spell, valuesOf(call.body));
    // A link is set when sent and never cleared.
    const link = optionalText(call.body, 'seriesSpellId');
    if (link !== null) spell.seriesSpellId = link;
    sendJson(res, 200, true);
  });
  router.delete('spell/delete', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const id = textField(call.body, 'spellId');
    if (!owned(maps().book, user, id)) return spellNotFound(res, call);
    maps().book.delete(id);
    sendJson(res, 200, true);
  });
  router.post('spell/tag/add', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const bookId = textField(call.body, 'bookId');
    if (bookId === '') return sendError(res, call, 400, 'Tag invalide.', 'Invalid tag.');
    const tag = { id: randomUUID(), userId: user.id, bookId, name: textField(call.body, 'name'), color: optionalText(call.body, 'color') };
    maps().bookTags.set(tag.id, tag);
    sendJson(res, 200, tagProps(tag));
  });
  router.put('spell/tag/update', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const tag = owned(maps().bookTags, user, textField(call.body, 'tagId'));
    if (!tag) return sendJson(res, 200, false);
    Object.assign(tag, { name: textField(call.body, 'name'), color: optionalText(call.body, 'color') });
    sendJson(res, 200, true);
  });
  router.delete('spell/tag/delete', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const tag = owned(maps().bookTags, user, textField(call.body, 'tagId'));
    if (!tag) return sendJson(res, 200, false);
    maps().bookTags.delete(tag.id);
    for (const spell of mine(maps().book, user, 'bookId', tag.bookId)) spell.tags = spell.tags.filter((id) => id !== tag.id);
    sendJson(res, 200, true);
  });

  // ---- series spells ----
  router.get('series/spell/list', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const seriesId = call.query.get('seriesid') ?? '';
    sendJson(res, 200, {
      spells: mine(maps().series, user, 'seriesId', seriesId).map((s) => ({ id: s.id, name: s.name, description: s.description, tags: s.tags })),
      tags: mine(maps().seriesTags, user, 'seriesId', seriesId).map(tagProps),
    });
  });
  router.get('series/spell/detail', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const spell = owned(maps().series, user, call.query.get('spellid') ?? '');
    if (!spell) return spellNotFound(res, call);
    const { userId: _user, seriesId: _series, ...props } = spell;
    sendJson(res, 200, props);
  });
  router.post('series/spell/add', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    if (!isObjectBody(call.body) || textField(call.body, 'seriesId') === '') return invalidSpell(res, call);
    const id = randomUUID();
    maps().series.set(id, { id, userId: user.id, seriesId: call.body.seriesId, ...valuesOf(call.body) });
    sendJson(res, 200, id);
  });
  router.put('series/spell/update', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const spell = owned(maps().series, user, textField(call.body, 'id'));
    if (!spell) return spellNotFound(res, call);
    Object.assign(spell, valuesOf(call.body));
    sendJson(res, 200, true);
  });
  router.delete('series/spell/delete', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const id = textField(call.body, 'spellId');
    if (!owned(maps().series, user, id)) return spellNotFound(res, call);
    maps().series.delete(id);
    for (const spell of maps().book.values()) if (spell.seriesSpellId === id) spell.seriesSpellId = null;
    sendJson(res, 200, true);
  });
  router.post('series/spell/tag/add', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const seriesId = textField(call.body, 'seriesId');
    if (seriesId === '') return sendError(res, call, 400, 'Tag invalide.', 'Invalid tag.');
    const tag = { id: randomUUID(), userId: user.id, seriesId, name: textField(call.body, 'name'), color: optionalText(call.body, 'color') };
    maps().seriesTags.set(tag.id, tag);
    sendJson(res, 200, tag.id);
  });
  router.put('series/spell/tag/update', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const tag = owned(maps().seriesTags, user, textField(call.body, 'tagId'));
    if (!tag) return sendJson(res, 200, false);
    Object.assign(tag, { name: textField(call.body, 'name'), color: optionalText(call.body, 'color') });
    sendJson(res, 200, true);
  });
  router.delete('series/spell/tag/delete', (call, res) => {
    const user = signedIn(call, res);
    if (!user) return;
    const tag = owned(maps().seriesTags, user, textField(call.body, 'tagId'));
    if (!tag) return sendJson(res, 200, false);
    // Series spells keep the id in their lists.
    maps().seriesTags.delete(tag.id);
    sendJson(res, 200, true);
  });
}
