// Book and series locations as the location screens call them: each tree
// is a list of sections holding their elements and sub-elements; every
// call is the signed-in user's own.
import { randomUUID } from 'node:crypto';

import { say, sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { textField } from './fields.mjs';

// The sections of books and of series, by id.
const treesOf = (store) => (store.locations ??= { book: new Map(), series: new Map() });

const textOr = (value, fallback = '') => (typeof value === 'string' ? value : fallback);

// The user's sections of one kind, and the element or sub-element of an id.
function kindOf(store, kind) {
  const all = treesOf(store)[kind];
  const mine = (user) => [...all.values()].filter((section) => section.userId === user.id);
  return {
    all,
    section(user, id) {
      const section = all.get(id);
      return section && section.userId === user.id ? section : null;
    },
    element(user, id) {
      for (const section of mine(user)) {
        const index = section.elements.findIndex((element) => element.id === id);
        if (index >= 0) return { list: section.elements, index };
      }
      return null;
    },
    subElement(user, id) {
      for (const section of mine(user)) {
        for (const element of section.elements) {
          const index = element.subElements.findIndex((sub) => sub.id === id);
          if (index >= 0) return { list: element.subElements, index };
        }
      }
      return null;
    },
  };
}

const treeOf = (section) => ({
  id: section.id,
  name: section.name,
  elements: section.elements.map((element) => ({
    id: element.id,
    name: element.name,
    description: element.description,
    subElements: element.subElements.map((sub) => ({ ...sub })),
  })),
});

const invalid = (res, call) => sendError(res, call, 400, 'Emplacement invalide.', 'Invalid location.');
const notFound = (res, call) => sendError(res, call, 404, 'Emplacement non trouvé.', 'Location not found.');

// The adds and deletions both kinds share; `names` gives the body keys of
// the section's and children's names.
function registerTree(router, store, prefix, kind, names) {
  router.post(`${prefix}location/element/add`, (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const section = kind().section(user, textField(call.body, 'locationId'));
    if (!section) return notFound(res, call);
    const element = { id: randomUUID(), name: textField(call.body, names.element), description: textOr(call.body?.description), subElements: [] };
    section.elements.push(element);
    sendJson(res, 200, element.id);
  });
  router.post(`${prefix}location/sub-element/add`, (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const found = kind().element(user, textField(call.body, 'elementId'));
    if (!found) return notFound(res, call);
    const sub = { id: randomUUID(), name: textField(call.body, names.subElement), description: textOr(call.body?.description) };
    found.list[found.index].subElements.push(sub);
    sendJson(res, 200, sub.id);
  });
  router.delete(`${prefix}location/delete`, (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const id = textField(call.body, 'locationId');
    if (!kind().section(user, id)) return sendJson(res, 200, false);
    kind().all.delete(id);
    names.onSectionDeleted?.(id);
    sendJson(res, 200, true);
  });
  router.delete(`${prefix}location/element/delete`, (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const found = kind().element(user, textField(call.body, 'elementId'));
    if (!found) return sendJson(res, 200, false);
    found.list.splice(found.index, 1);
    sendJson(res, 200, true);
  });
  router.delete(`${prefix}location/sub-element/delete`, (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const found = kind().subElement(user, textField(call.body, 'subElementId'));
    if (!found) return sendJson(res, 200, false);
    found.list.splice(found.index, 1);
    sendJson(res, 200, true);
  });
}

export function register(router, { store }) {
  const books = () => kindOf(store, 'book');
  const series = () => kindOf(store, 'series');

  // ---- book locations ----
  router.get('location/all', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const bookId = call.query.get('bookid') ?? '';
    const locations = [...books().all.values()]
      .filter((section) => section.userId === user.id && section.bookId === bookId)
      .map((section) => ({ ...treeOf(section), seriesLocationId: section.seriesLocationId }));
    const enabled = store.library.shelfOf(user.id).books.get(bookId)?.tools?.locations === true;
    sendJson(res, 200, { locations, enabled });
  });
  router.post('location/section/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const bookId = textField(call.body, 'bookId');
    if (bookId === '') return invalid(res, call);
    const link = textField(call.body, 'seriesLocationId') || null;
    if (link && !series().section(user, link)) return notFound(res, call);
    const id = randomUUID();
    books().all.set(id, { id, userId: user.id, bookId, name: textField(call.body, 'locationName'), seriesLocationId: link, elements: [] });
    sendJson(res, 200, id);
  });
  // The whole tree: the names and descriptions of the rows that exist.
  router.post('location/update', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const sent = call.body?.locations;
    if (!Array.isArray(sent)) return invalid(res, call);
    for (const section of sent) {
      const stored = books().section(user, textOr(section?.id));
      if (stored) stored.name = textOr(section.name, stored.name);
      for (const element of Array.isArray(section?.elements) ? section.elements : []) {
        const found = books().element(user, textOr(element?.id));
        if (found) Object.assign(found.list[found.index], { name: textOr(element.name), description: textOr(element.description) });
        for (const sub of Array.isArray(element?.subElements) ? element.subElements : []) {
          const hit = books().subElement(user, textOr(sub?.id));
          if (hit) Object.assign(hit.list[hit.index], { name: textOr(sub.name), description: textOr(sub.description) });
        }
      }
    }
    sendJson(res, 200, { message: say(call, 'Les sections ont été mises à jour.', 'Sections have been updated.'), success: true });
  });
  // A section's name and its link to a series location.
  router.post('location/section/update', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const section = books().section(user, textField(call.body, 'sectionId'));
    if (!section) return notFound(res, call);
    const link = textField(call.body, 'seriesLocationId');
    if (link && !series().section(user, link)) return notFound(res, call);
    if (typeof call.body.sectionName === 'string') section.name = call.body.sectionName;
    if (link) section.seriesLocationId = link;
    sendJson(res, 200, true);
  });
  registerTree(router, store, '', books, { element: 'elementName', subElement: 'subElementName' });

  // ---- series locations ----
  router.get('series/location/list', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const seriesId = call.query.get('seriesid') ?? '';
    sendJson(res, 200, [...series().all.values()]
      .filter((section) => section.userId === user.id && section.seriesId === seriesId)
      .map(treeOf));
  });
  router.post('series/location/section/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const seriesId = textField(call.body, 'seriesId');
    if (seriesId === '') return invalid(res, call);
    const id = randomUUID();
    series().all.set(id, { id, userId: user.id, seriesId, name: textField(call.body, 'name'), elements: [] });
    sendJson(res, 200, id);
  });
  registerTree(router, store, 'series/', series, {
    element: 'name',
    subElement: 'name',
    // Book sections linked to a deleted series location lose the link.
    onSectionDeleted: (id) => {
      for (const section of books().all.values()) if (section.seriesLocationId === id) section.seriesLocationId = null;
    },
  });
}
