import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('notes', () => {
  it('lists a book and its series together, moves a note, and strips a deleted tag from its own owner', async () => {
    const token = await ctx.signIn();
    const { books } = await ctx.client.seedLibrary({ books: [{ title: 'On', tools: { notes: true } }] });
    const bookId = books[0].bookId;
    const post = async (path, body) => (await ctx.api('POST', path, { token, body })).body;
    const clue = await post('note/tag/add', { ownerType: 'book', ownerId: bookId, name: 'Clue', color: '#51AE84' });
    const lore = await post('note/tag/add', { ownerType: 'series', ownerId: 's1', name: 'Lore' });
    assert.deepEqual(lore.color, null);
    const long = 'é'.repeat(151);
    const first = await post('note/add', { ownerType: 'book', ownerId: bookId, title: 'Harbour', content: long, tags: [clue.id, lore.id] });
    const second = await post('note/add', { ownerType: 'series', ownerId: 's1', title: 'Ancients', content: '', tags: [clue.id] });

    const list = async (query) => (await ctx.api('GET', `note/list?bookid=${bookId}${query}`, { token })).body;
    let listed = await list('');
    assert.equal(listed.enabled, true);
    assert.deepEqual(listed.notes.map((n) => [n.title, n.content, n.tags.map((t) => t.name)]), [['Harbour', `${'é'.repeat(150)}...`, ['Clue']]]);
    listed = await list('&seriesid=s1');
    assert.deepEqual(listed.notes.map((n) => [n.title, n.bookId, n.seriesId]), [['Harbour', bookId, null], ['Ancients', null, 's1']]);
    assert.deepEqual(listed.tags.map((t) => t.name), ['Clue', 'Lore']);
    assert.deepEqual((await ctx.api('GET', `note/detail?noteid=${first}`, { token })).body, { id: first, title: 'Harbour', content: long, tags: [clue.id, lore.id] });

    assert.equal((await ctx.api('PATCH', 'note/move', { token, body: { noteId: first, ownerType: 'series', ownerId: 's1' } })).body, true);
    assert.deepEqual((await list('')).notes, []);
    await ctx.api('PATCH', 'note/move', { token, body: { noteId: first, ownerType: 'book', ownerId: bookId } });

    // The screen names the series; the tag is the book's, so the book's note loses it.
    const deleted = await ctx.api('DELETE', 'note/tag/delete', { token, body: { tagId: clue.id, ownerType: 'series', ownerId: 's1', deletedAt: 1 } });
    assert.equal(deleted.body, true);
    assert.deepEqual((await ctx.api('GET', `note/detail?noteid=${first}`, { token })).body.tags, [lore.id]);
    assert.deepEqual((await ctx.api('GET', `note/detail?noteid=${second}`, { token })).body.tags, [clue.id]);

    assert.equal((await ctx.api('PUT', 'note/update', { token, body: { id: first, title: 'Port', content: 'c', tags: [] } })).body, true);
    assert.equal((await ctx.api('DELETE', 'note/delete', { token, body: { noteId: first, bookId, deletedAt: 1 } })).body, true);
    assert.equal((await ctx.api('DELETE', 'note/delete', { token, body: { noteId: first, bookId, deletedAt: 1 } })).body, false);
    const missing = await ctx.api('GET', `note/detail?noteid=${first}`, { token, lang: 'en' });
    assert.deepEqual([missing.status, missing.body], [404, { message: 'Note not found.' }]);
    assert.equal((await ctx.api('GET', `note/list?bookid=${bookId}`)).status, 401);
  });
});
