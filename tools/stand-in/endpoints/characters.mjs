// Book and series characters as the character screens call them. The
// service keeps each character's scalar fields and its items by section;
// every call is the signed-in user's own.
import { randomUUID } from 'node:crypto';

import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { isObjectBody, textField } from './fields.mjs';

export const SECTIONS = [
  'physical', 'psychological', 'relations', 'skills', 'weaknesses', 'strengths', 'goals', 'motivations', 'arc',
  'secrets', 'fears', 'flaws', 'beliefs', 'conflicts', 'quotes', 'distinguishingMarks', 'items', 'affiliations',
];

const TEXT_KEYS = [
  'name', 'lastName', 'nickname', 'gender', 'species', 'nationality', 'status', 'title', 'category', 'image', 'role',
  'biography', 'history', 'speechPattern', 'catchphrase', 'residence', 'notes', 'color',
];

// The scalar fields of a sent record: texts as texts (null as ""), the age
// as a whole number or null.
function scalarsOf(record) {
  const scalars = {};
  for (const key of TEXT_KEYS) scalars[key] = typeof record[key] === 'string' ? record[key] : '';
  scalars.age = Number.isInteger(record.age) ? record.age : null;
  if (scalars.status === '') scalars.status = 'alive';
  return scalars;
}

// The items a record carries in its sections.
function itemsOf(record) {
  const items = [];
  for (const type of SECTIONS) {
    const list = Array.isArray(record[type]) ? record[type] : [];
    for (const item of list) items.push({ id: randomUUID(), type, name: typeof item?.name === 'string' ? item.name : '' });
  }
  return items;
}

function groupsOf(items) {
  const groups = new Map();
  for (const item of items) {
    if (!groups.has(item.type)) groups.set(item.type, []);
    groups.get(item.type).push({ id: item.id, name: item.name });
  }
  return [...groups].map(([type, values]) => ({ type, values }));
}

// One kind of character (book or series): its store, keyed by id.
function characterKind(store, kind) {
  const all = store.characters[kind];
  return {
    all,
    owned(user, id) {
      const character = all.get(id);
      return character && character.userId === user.id ? character : null;
    },
    ownedAttribute(user, attributeId) {
      for (const character of all.values()) {
        if (character.userId !== user.id) continue;
        const index = character.items.findIndex((item) => item.id === attributeId);
        if (index >= 0) return { character, index };
      }
      return null;
    },
  };
}

function notFound(res, call) {
  sendError(res, call, 404, 'Personnage non trouvé.', 'Character not found.');
}

function registerAttributes(router, store, prefix, kind) {
  router.get(`${prefix}character/attribute`, (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const character = kind().owned(user, call.query.get('characterId') ?? '');
    sendJson(res, 200, character ? groupsOf(character.items) : []);
  });
  router.post(`${prefix}character/attribute/add`, (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const character = kind().owned(user, textField(call.body, 'characterId'));
    if (!character) return notFound(res, call);
    const item = { id: randomUUID(), type: textField(call.body, 'type'), name: textField(call.body, 'name') };
    character.items.push(item);
    sendJson(res, 200, item.id);
  });
  router.delete(`${prefix}character/attribute/delete`, (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const found = kind().ownedAttribute(user, textField(call.body, 'attributeId'));
    if (!found) return sendJson(res, 200, false);
    found.character.items.splice(found.index, 1);
    sendJson(res, 200, true);
  });
}

export function register(router, { store }) {
  const books = () => characterKind(store, 'book');
  const series = () => characterKind(store, 'series');
  
  // ---- book characters ----
  router.get('character/list', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const bookId = call.query.get('bookid') ?? '';
    const characters = [...books().all.values()]
      .filter((c) => c.userId === user.id && c.bookId === bookId)
      .map((c) => ({ id: c.id, ...c.scalars, seriesCharacterId: c.seriesCharacterId ?? null }));
    // The book's characters switch as the books family keeps it on the
    // user's shelf; off for a book the service does not know.
    const enabled = store.library.shelfOf(user.id).books.get(bookId)?.tools?.characters === true;
    sendJson(res, 200, { enabled, characters });
  });
  router.post('character/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const record = call.body?.character;
    if (!isObjectBody(record) || textField(call.body, 'bookId') === '') {
      return sendError(res, call, 400, 'Personnage invalide.', 'Invalid character.');
    }
    const id = randomUUID();
    books().all.set(id, {
      id, userId: user.id, bookId: call.body.bookId, scalars: scalarsOf(record), items: itemsOf(record),
      seriesCharacterId: typeof record.seriesCharacterId === 'string' ? record.seriesCharacterId : null,
    });
    sendJson(res, 200, id);
  });
  router.post('character/update', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const record = call.body?.character;
    const character = isObjectBody(record) ? books().owned(user, textField(record, 'id')) : null;
    if (!character) return notFound(res, call);
    character.scalars = scalarsOf(record);
    if (typeof record.seriesCharacterId === 'string') character.seriesCharacterId = record.seriesCharacterId;
    sendJson(res, 200, true);
  });
  router.delete('character/delete', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const id = textField(call.body, 'characterId');
    if (!books().owned(user, id)) return notFound(res, call);
    books().all.delete(id);
    sendJson(res, 200, true);
  });
  registerAttributes(router, store, '', books);

  // ---- series characters ----
  router.get('series/character/list', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const seriesId = call.query.get('seriesid') ?? '';
    sendJson(res, 200, [...series().all.values()]
      .filter((c) => c.userId === user.id && c.seriesId === seriesId)
      .map((c) => ({ id: c.id, ...c.scalars })));
  });
  router.post('series/character/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const record = call.body?.character;
    if (!isObjectBody(record) || textField(call.body, 'seriesId') === '') {
      return sendError(res, call, 400, 'Personnage invalide.', 'Invalid character.');
    }
    const id = randomUUID();
    series().all.set(id, { id, userId: user.id, seriesId: call.body.seriesId, scalars: scalarsOf(record), items: itemsOf(record) });
    sendJson(res, 200, id);
  });
  router.patch('series/character/update', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const character = series().owned(user, textField(call.body, 'characterId'));
    if (!character || !isObjectBody(call.body.character)) return notFound(res, call);
    character.scalars = scalarsOf(call.body.character);
    sendJson(res, 200, true);
  });
  router.delete('series/character/delete', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const id = textField(call.body, 'characterId');
    if (!series().owned(user, id)) return notFound(res, call);
    series().all.delete(id);
    for (const character of books().all.values()) if (character.seriesCharacterId === id) character.seriesCharacterId = null;
    sendJson(res, 200, true);
  });
  registerAttributes(router, store, 'series/', series);
}
