// Book and series worlds as the world screens call them. The service keeps
// each world's name, five texts and its elements by section; every call is
// the signed-in user's own. Book elements are sent with their section key,
// series elements with the section's position counted from 0.
import { randomUUID } from 'node:crypto';

import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { isObjectBody, textField } from './fields.mjs';

export const WORLD_SECTIONS = [
  'laws', 'biomes', 'issues', 'customs', 'kingdoms', 'climate', 'resources', 'wildlife', 'arts', 'ethnicGroups',
  'socialClasses', 'importantCharacters',
];
const TEXT_KEYS = ['history', 'politics', 'economy', 'religion', 'languages'];

function textsOf(record) {
  const texts = {};
  for (const key of TEXT_KEYS) texts[key] = typeof record?.[key] === 'string' ? record[key] : '';
  return texts;
}

const sameName = (a, b) => a.trim().toLowerCase() === b.trim().toLowerCase();

// A world as the lists answer it: texts, then the twelve sections.
function sheetOf(world) {
  const sheet = { id: world.id, name: world.name, ...world.texts };
  for (const section of WORLD_SECTIONS) {
    sheet[section] = world.elements.filter((e) => e.section === section).map(({ id, name, description }) => ({ id, name, description }));
  }
  return sheet;
}

function worldKind(store, kind) {
  const all = store.worlds[kind];
  return {
    all,
    owned(user, id) {
      const world = all.get(id);
      return world && world.userId === user.id ? world : null;
    },
    ownedElement(user, elementId) {
      for (const world of all.values()) {
        if (world.userId !== user.id) continue;
        const index = world.elements.findIndex((e) => e.id === elementId);
        if (index >= 0) return { world, index };
      }
      return null;
    },
  };
}

function newWorld(user, owner, name, extra = {}) {
  return { id: randomUUID(), userId: user.id, ...owner, name, texts: textsOf(extra), elements: [], seriesWorldId: null };
}

export function register(router, { store }) {
  const books = () => worldKind(store, 'book');
  const series = () => worldKind(store, 'series');
  const removeElement = (kind) => (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const found = kind().ownedElement(user, textField(call.body, 'elementId'));
    if (!found) return sendJson(res, 200, false);
    found.world.elements.splice(found.index, 1);
    sendJson(res, 200, true);
  };

  // ---- book worlds ----
  router.get('book/worlds', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const bookId = call.query.get('bookid') ?? '';
    const worlds = [...books().all.values()]
      .filter((w) => w.userId === user.id && w.bookId === bookId)
      .map((w) => ({ ...sheetOf(w), seriesWorldId: w.seriesWorldId }));
    // The book's worlds switch as the books family keeps it on the shelf.
    const enabled = store.library.shelfOf(user.id).books.get(bookId)?.tools?.worlds === true;
    sendJson(res, 200, { worlds, enabled });
  });
  router.post('book/world/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const bookId = textField(call.body, 'bookId');
    const name = textField(call.body, 'worldName');
    if (bookId === '') return sendError(res, call, 400, 'Monde invalide.', 'Invalid world.');
    if ([...books().all.values()].some((w) => w.userId === user.id && w.bookId === bookId && sameName(w.name, name))) {
      return sendError(res, call, 400, `Tu as déjà un monde ${name}.`, `You already have a world named ${name}.`);
    }
    const world = newWorld(user, { bookId }, name);
    if (typeof call.body.seriesWorldId === 'string') world.seriesWorldId = call.body.seriesWorldId;
    books().all.set(world.id, world);
    sendJson(res, 200, world.id);
  });
  // The save sends PATCH; the export's link sends POST.
  const updateBookWorld = (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const record = call.body?.world;
    const world = isObjectBody(record) ? books().owned(user, textField(record, 'id')) : null;
    if (!world) return sendError(res, call, 404, 'Monde non trouvé.', 'World not found.');
    world.name = textField(record, 'name');
    world.texts = textsOf(record);
    if (typeof record.seriesWorldId === 'string') world.seriesWorldId = record.seriesWorldId;
    let everyOne = true;
    for (const section of WORLD_SECTIONS) {
      for (const sent of Array.isArray(record[section]) ? record[section] : []) {
        const element = world.elements.find((e) => e.id === sent?.id);
        if (!element) { everyOne = false; continue; }
        Object.assign(element, { section, name: textField(sent, 'name'), description: textField(sent, 'description') });
      }
    }
    sendJson(res, 200, everyOne);
  };
  router.patch('book/world/update', updateBookWorld);
  router.post('book/world/update', updateBookWorld);
  router.post('book/world/element/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const world = books().owned(user, textField(call.body, 'worldId'));
    if (!world) return sendError(res, call, 400, "Impossible d'ajouter l'élément.", 'Unable to add element.');
    const name = textField(call.body, 'elementName');
    if (world.elements.some((e) => sameName(e.name, name))) {
      return sendError(res, call, 400, `Vous avez déjà un élément avec ce nom ${name}.`, `You already have an element named ${name}.`);
    }
    const element = { id: randomUUID(), section: textField(call.body, 'elementType'), name, description: '' };
    world.elements.push(element);
    sendJson(res, 200, element.id);
  });
  router.delete('book/world/element/delete', removeElement(books));

  // ---- series worlds ----
  router.get('series/world/list', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const seriesId = call.query.get('seriesid') ?? '';
    sendJson(res, 200, [...series().all.values()].filter((w) => w.userId === user.id && w.seriesId === seriesId).map(sheetOf));
  });
  // The add sends a name, the export a whole world.
  router.post('series/world/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const seriesId = textField(call.body, 'seriesId');
    const sent = isObjectBody(call.body?.world) ? call.body.world : call.body;
    const name = textField(sent, 'name');
    if (seriesId === '') return sendError(res, call, 400, 'Monde invalide.', 'Invalid world.');
    if ([...series().all.values()].some((w) => w.userId === user.id && w.seriesId === seriesId && sameName(w.name, name))) {
      return sendError(res, call, 400, 'Un monde avec ce nom existe déjà.', 'A world with this name already exists.');
    }
    const world = newWorld(user, { seriesId }, name, sent);
    series().all.set(world.id, world);
    sendJson(res, 200, world.id);
  });
  router.patch('series/world/update', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const world = series().owned(user, textField(call.body, 'worldId'));
    if (!world) return sendJson(res, 200, false);
    world.name = textField(call.body, 'name');
    world.texts = textsOf(call.body);
    sendJson(res, 200, true);
  });
  router.post('series/world/element/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const world = series().owned(user, textField(call.body, 'worldId'));
    if (!world) return sendError(res, call, 400, "Impossible d'ajouter l'élément.", 'Unable to add element.');
    const code = call.body.elementType;
    const element = {
      id: randomUUID(), section: Number.isInteger(code) ? WORLD_SECTIONS[code] : undefined,
      name: textField(call.body, 'name'), description: textField(call.body, 'description'),
    };
    world.elements.push(element);
    sendJson(res, 200, element.id);
  });
  router.delete('series/world/element/delete', removeElement(series));
}
