import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

const body = (extra) => ({ name: 'Fireball', description: '', appearance: '', tags: [], powerLevel: null, components: null, limitations: null, notes: null, ...extra });

describe('spells', () => {
  it('keeps book spells with resolved tags, strips a removed tag from every spell of its book', async () => {
    const token = await ctx.signIn();
    const fire = (await ctx.api('POST', 'spell/tag/add', { token, body: { bookId: 'b1', name: 'Fire', color: '#FF0000' } })).body;
    assert.deepEqual([fire.name, fire.color], ['Fire', '#FF0000']);
    const other = (await ctx.api('POST', 'spell/tag/add', { token, body: { bookId: 'b2', name: 'Other', color: null } })).body;
    const id = (await ctx.api('POST', 'spell/add', { token, body: body({ bookId: 'b1', description: 'é'.repeat(151), tags: [fire.id, other.id] }) })).body;
    const kept = (await ctx.api('POST', 'spell/add', { token, body: body({ bookId: 'b2', tags: [other.id] }) })).body;

    const list = (await ctx.api('GET', 'spell/list?bookid=b1', { token })).body;
    assert.equal(list.enabled, false);
    assert.deepEqual(list.spells.map((s) => [s.id, s.description, s.tags.map((t) => t.name)]), [[id, `${'é'.repeat(150)}...`, ['Fire']]]);
    assert.equal((await ctx.api('GET', `spell/detail?spellid=${id}`, { token })).body.description, 'é'.repeat(151));

    // An update keeps the link unless it sends one.
    await ctx.api('PUT', 'spell/update', { token, body: { ...body({ tags: [fire.id] }), id, seriesSpellId: 'ss1' } });
    await ctx.api('PUT', 'spell/update', { token, body: { ...body({ name: 'Fire ball', tags: [fire.id] }), id } });
    const detail = (await ctx.api('GET', `spell/detail?spellid=${id}`, { token })).body;
    assert.deepEqual([detail.name, detail.seriesSpellId, detail.tags], ['Fire ball', 'ss1', [fire.id]]);

    assert.equal((await ctx.api('DELETE', 'spell/tag/delete', { token, body: { tagId: fire.id, bookId: 'b1' } })).body, true);
    assert.deepEqual((await ctx.api('GET', `spell/detail?spellid=${id}`, { token })).body.tags, []);
    assert.deepEqual((await ctx.api('GET', `spell/detail?spellid=${kept}`, { token })).body.tags, [other.id]);
    assert.equal((await ctx.api('DELETE', 'spell/delete', { token, body: { spellId: id } })).body, true);
    const again = await ctx.api('DELETE', 'spell/delete', { token, lang: 'en', body: { spellId: id } });
    assert.deepEqual([again.status, again.body], [404, { message: 'Spell not found.' }]);
  });

  it('keeps series spells and tags; a deleted series spell unlinks its book spells', async () => {
    const token = await ctx.signIn();
    const tag = (await ctx.api('POST', 'series/spell/tag/add', { token, body: { seriesId: 's1', name: 'Fire', color: null } })).body;
    const id = (await ctx.api('POST', 'series/spell/add', { token, body: body({ seriesId: 's1', tags: [tag] }) })).body;
    const list = (await ctx.api('GET', 'series/spell/list?seriesid=s1', { token })).body;
    assert.deepEqual(list.spells.map((s) => [s.id, s.tags]), [[id, [tag]]]);
    assert.deepEqual(list.tags, [{ id: tag, name: 'Fire', color: null }]);
    assert.equal((await ctx.api('DELETE', 'series/spell/tag/delete', { token, body: { tagId: tag } })).body, true);
    assert.deepEqual((await ctx.api('GET', `series/spell/detail?spellid=${id}`, { token })).body.tags, [tag]);

    const linked = (await ctx.api('POST', 'spell/add', { token, body: body({ bookId: 'b1', seriesSpellId: id }) })).body;
    assert.equal((await ctx.api('DELETE', 'series/spell/delete', { token, body: { spellId: id } })).body, true);
    assert.equal((await ctx.api('GET', `spell/detail?spellid=${linked}`, { token })).body.seriesSpellId, null);
    assert.equal((await ctx.api('GET', 'series/spell/list?seriesid=s1')).status, 401);
  });
});
