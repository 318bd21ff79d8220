// Notes and note tags of a book or a series, as the note screens call them.
// A note or tag belongs to an owner ("book" or "series" and its id); every
// call is the signed-in user's own.
import { randomUUID } from 'node:crypto';

import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { textField } from './fields.mjs';

const PREVIEW_CHARACTERS = 150;

const previewOf = (content) => {
  const characters = [...content];
  return characters.length > PREVIEW_CHARACTERS ? `${characters.slice(0, PREVIEW_CHARACTERS).join('')}...` : content;
};

const tagIdsOf = (value) => (Array.isArray(value) ? value.filter((id) => typeof id === 'string') : []);
const colourOf = (value) => (typeof value === 'string' ? value : null);
const tagProps = (tag) => ({ id: tag.id, name: tag.name, color: tag.color });

function ownedBy(map, user, owners) {
  const found = [];
  for (const [ownerType, ownerId] of owners) {
    for (const entry of map.values()) {
      if (entry.userId === user.id && entry.ownerType === ownerType && entry.ownerId === ownerId) found.push(entry);
    }
  }
  return found;
}

export function register(router, { store }) {
  const { notes, tags } = store.notes;
  const ownNote = (user, id) => {
    const note = notes.get(id);
    return note && note.userId === user.id ? note : null;
  };
  const ownTag = (user, id) => {
    const tag = tags.get(id);
    return tag && tag.userId === user.id ? tag : null;
  };

  router.get('note/list', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const bookId = call.query.get('bookid') ?? '';
    const seriesId = call.query.get('seriesid');
    const owners = [['book', bookId]];
    if (seriesId !== null) owners.push(['series', seriesId]);
    const ownerTags = ownedBy(tags, user, owners).map(tagProps);
    const byId = new Map(ownerTags.map((tag) => [tag.id, tag]));
    const listed = ownedBy(notes, user, owners).map((note) => ({
      id: note.id,
      title: note.title,
      content: previewOf(note.content),
      tags: note.tags.filter((id) => byId.has(id)).map((id) => byId.get(id)),
      bookId: note.ownerType === 'book' ? note.ownerId : null,
      seriesId: note.ownerType === 'series' ? note.ownerId : null,
    }));
    const enabled = store.library.shelfOf(user.id).books.get(bookId)?.tools?.notes === true;
    sendJson(res, 200, { enabled, notes: listed, tags: ownerTags });
  });
  router.get('note/detail', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const note = ownNote(user, call.query.get('noteid') ?? '');
    if (!note) return sendError(res, call, 404, 'Note non trouvée.', 'Note not found.');
    sendJson(res, 200, { id: note.id, title: note.title, content: note.content, tags: note.tags });
  });
  router.post('note/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    if (textField(call.body, 'ownerId') === '' || textField(call.body, 'title') === '') {
      return sendError(res, call, 400, 'Note invalide.', 'Invalid note.');
    }
    const id = randomUUID();
    notes.set(id, {
      id, userId: user.id, ownerType: textField(call.body, 'ownerType'), ownerId: call.body.ownerId,
      title: call.body.title, content: textField(call.body, 'content'), tags: tagIdsOf(call.body.tags),
    });
    sendJson(res, 200, id);
  });
  router.put('note/update', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const note = ownNote(user, textField(call.body, 'id'));
    if (!note) return sendJson(res, 200, false);
    Object.assign(note, { title: textField(call.body, 'title'), content: textField(call.body, 'content'), tags: tagIdsOf(call.body.tags) });
    sendJson(res, 200, true);
  });
  router.patch('note/move', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const note = ownNote(user, textField(call.body, 'noteId'));
    if (!note) return sendJson(res, 200, false);
    Object.assign(note, { ownerType: textField(call.body, 'ownerType'), ownerId: textField(call.body, 'ownerId') });
    sendJson(res, 200, true);
  });
  router.delete('note/delete', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const id = textField(call.body, 'noteId');
    if (!ownNote(user, id)) return sendJson(res, 200, false);
    notes.delete(id);
    sendJson(res, 200, true);
  });

  router.post('note/tag/add', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    if (textField(call.body, 'ownerId') === '' || textField(call.body, 'name') === '') {
      return sendError(res, call, 400, 'Tag invalide.', 'Invalid tag.');
    }
    const tag = {
      id: randomUUID(), userId: user.id, ownerType: textField(call.body, 'ownerType'), ownerId: call.body.ownerId,
      name: call.body.name, color: colourOf(call.body.color),
    };
    tags.set(tag.id, tag);
    sendJson(res, 200, tagProps(tag));
  });
  router.put('note/tag/update', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const tag = ownTag(user, textField(call.body, 'tagId'));
    if (!tag) return sendJson(res, 200, false);
    Object.assign(tag, { name: textField(call.body, 'name'), color: colourOf(call.body.color) });
    sendJson(res, 200, true);
  });
  // The tag leaves the notes of its own owner, whichever owner the screen
  // has chosen for new notes.
  router.delete('note/tag/delete', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const tag = ownTag(user, textField(call.body, 'tagId'));
    if (!tag) return sendJson(res, 200, false);
    for (const note of ownedBy(notes, user, [[tag.ownerType, tag.ownerId]])) {
      note.tags = note.tags.filter((id) => id !== tag.id);
    }
    tags.delete(tag.id);
    sendJson(res, 200, true);
  });
}
