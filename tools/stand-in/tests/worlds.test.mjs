import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('worlds', () => {
  it('keeps a book world with its elements, saves the sheet and removes an element', async () => {
    const token = await ctx.signIn();
    const { books } = await ctx.client.seedLibrary({ books: [{ title: 'On', tools: { worlds: true } }] });
    const bookId = books[0].bookId;
    const id = (await ctx.api('POST', 'book/world/add', { token, body: { bookId, worldName: 'Aerth' } })).body;
    const again = await ctx.api('POST', 'book/world/add', { token, lang: 'en', body: { bookId, worldName: ' aerth' } });
    assert.deepEqual([again.status, again.body], [400, { message: 'You already have a world named  aerth.' }]);

    const law = (await ctx.api('POST', 'book/world/element/add', { token, body: { worldId: id, elementType: 'laws', elementName: 'Rule' } })).body;
    const art = (await ctx.api('POST', 'book/world/element/add', { token, body: { worldId: id, elementType: 'arts', elementName: 'Song' } })).body;
    let listed = (await ctx.api('GET', `book/worlds?bookid=${bookId}`, { token })).body;
    assert.equal(listed.enabled, true);
    assert.deepEqual(listed.worlds[0].laws, [{ id: law, name: 'Rule', description: '' }]);

    const sheet = { ...listed.worlds[0], name: 'Aerth II', history: 'Long ago.', laws: [{ id: law, name: 'Rule', description: 'strict' }, { id: 'gone', name: 'x', description: '' }] };
    const saved = await ctx.api('PATCH', 'book/world/update', { token, body: { world: sheet, bookId } });
    assert.equal(saved.body, false, 'one listed element is missing');
    listed = (await ctx.api('GET', `book/worlds?bookid=${bookId}`, { token })).body;
    assert.deepEqual([listed.worlds[0].name, listed.worlds[0].history, listed.worlds[0].laws[0].description], ['Aerth II', 'Long ago.', 'strict']);

    assert.equal((await ctx.api('DELETE', 'book/world/element/delete', { token, body: { elementId: art, deletedAt: 1 } })).body, true);
    assert.equal((await ctx.api('DELETE', 'book/world/element/delete', { token, body: { elementId: art, deletedAt: 1 } })).body, false);
    assert.equal((await ctx.api('GET', `book/worlds?bookid=${bookId}`)).status, 401);
  });

  it('keeps series worlds, exported whole or added by name, and links a book world to one', async () => {
    const token = await ctx.signIn();
    const exported = (await ctx.api('POST', 'series/world/add', {
      token, body: { seriesId: 's1', world: { name: 'Saga', history: 'Old', politics: null } },
    })).body;
    const added = (await ctx.api('POST', 'series/world/add', { token, body: { seriesId: 's1', name: 'Other' } })).body;
    const duplicate = await ctx.api('POST', 'series/world/add', { token, body: { seriesId: 's1', name: 'SAGA' } });
    assert.deepEqual([duplicate.status, duplicate.body], [400, { message: 'Un monde avec ce nom existe déjà.' }]);
    const element = (await ctx.api('POST', 'series/world/element/add', { token, body: { worldId: added, elementType: 11, name: 'King' } })).body;
    await ctx.api('PATCH', 'series/world/update', { token, body: { worldId: exported, name: 'Saga', history: 'Older', politics: 'p' } });

    const list = (await ctx.api('GET', 'series/world/list?seriesid=s1', { token })).body;
    assert.deepEqual(list.map((w) => [w.id, w.name, w.history, w.politics]), [[exported, 'Saga', 'Older', 'p'], [added, 'Other', '', '']]);
    assert.deepEqual(list[1].importantCharacters, [{ id: element, name: 'King', description: '' }]);
    assert.equal((await ctx.api('DELETE', 'series/world/element/delete', { token, body: { elementId: element } })).body, true);

    const bookWorld = (await ctx.api('POST', 'book/world/add', { token, body: { bookId: 'b1', worldName: 'Saga', seriesWorldId: exported } })).body;
    const worlds = (await ctx.api('GET', 'book/worlds?bookid=b1', { token })).body;
    assert.deepEqual([worlds.enabled, worlds.worlds[0].id, worlds.worlds[0].seriesWorldId], [false, bookWorld, exported]);
  });
});
