import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

const sheet = (name, extra = {}) => ({ name, lastName: '', category: 'main', status: '', age: null, ...extra });

describe('characters', () => {
  it('keeps a book character with its items, updates, lists and deletes it', async () => {
    const token = await ctx.signIn();
    const added = await ctx.api('POST', 'character/add', {
      token, body: { bookId: 'b1', character: sheet('Ana', { skills: [{ id: '', name: 'sword' }], age: 30 }) },
    });
    assert.equal(added.status, 200);
    const id = added.body;
    const list = await ctx.api('GET', `character/list?bookid=b1`, { token });
    assert.equal(list.body.enabled, false, 'a book the service does not know has its switch off');
    assert.deepEqual(list.body.characters.map((c) => [c.id, c.name, c.age, c.status]), [[id, 'Ana', 30, 'alive']]);

    const groups = (await ctx.api('GET', `character/attribute?characterId=${id}`, { token })).body;
    assert.deepEqual(groups.map((g) => [g.type, g.values.map((v) => v.name)]), [['skills', ['sword']]]);
    const attribute = (await ctx.api('POST', 'character/attribute/add', { token, body: { characterId: id, type: 'arc', name: 'rise' } })).body;
    const removed = await ctx.api('DELETE', 'character/attribute/delete', { token, body: { attributeId: attribute, deletedAt: 1 } });
    assert.equal(removed.body, true);

    const updated = await ctx.api('POST', 'character/update', { token, body: { character: { ...sheet('Anna'), id, seriesCharacterId: 's-1' } } });
    assert.equal(updated.body, true);
    const after = (await ctx.api('GET', `character/list?bookid=b1`, { token })).body.characters[0];
    assert.deepEqual([after.name, after.seriesCharacterId], ['Anna', 's-1']);

    assert.equal((await ctx.api('DELETE', 'character/delete', { token, body: { characterId: id } })).body, true);
    const again = await ctx.api('DELETE', 'character/delete', { token, lang: 'en', body: { characterId: id } });
    assert.deepEqual([again.status, again.body], [404, { message: 'Character not found.' }]);
  });

  it("answers the book's own characters switch with the list", async () => {
    const token = await ctx.signIn();
    const { books } = await ctx.client.seedLibrary({ books: [{ title: 'Off' }, { title: 'On', tools: { characters: true } }] });
    const switchOf = async (bookId) => (await ctx.api('GET', `character/list?bookid=${bookId}`, { token })).body.enabled;
    assert.deepEqual([await switchOf(books[0].bookId), await switchOf(books[1].bookId)], [false, true]);
    await ctx.api('PATCH', 'book/tool-setting', { token, body: { bookId: books[0].bookId, toolName: 'characters', enabled: true } });
    assert.equal(await switchOf(books[0].bookId), true);
  });

  it('keeps series characters with the items sent at creation, readable by section', async () => {
    const token = await ctx.signIn();
    const id = (await ctx.api('POST', 'series/character/add', {
      token, body: { seriesId: 's1', character: sheet('Sera', { fears: [{ name: 'heights' }] }) },
    })).body;
    const list = (await ctx.api('GET', 'series/character/list?seriesid=s1', { token })).body;
    assert.deepEqual(list.map((c) => [c.id, c.name]), [[id, 'Sera']]);
    const groups = (await ctx.api('GET', `series/character/attribute?characterId=${id}`, { token })).body;
    assert.deepEqual(groups.map((g) => [g.type, g.values.map((v) => v.name)]), [['fears', ['heights']]]);
    const patched = await ctx.api('PATCH', 'series/character/update', { token, body: { characterId: id, character: sheet('Serafina') } });
    assert.equal(patched.body, true);
    assert.equal((await ctx.api('DELETE', 'series/character/delete', { token, body: { characterId: id } })).body, true);
    assert.equal((await ctx.api('GET', 'character/list?bookid=b1')).status, 401);
  });
});
