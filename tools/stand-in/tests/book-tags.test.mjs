import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('book tags', () => {
  it('answers the characters, location elements, spells and world elements of one book', async () => {
    const token = await ctx.signIn();
    const post = async (path, body) => (await ctx.api('POST', path, { token, body })).body;
    const tags = async (bookId) => (await ctx.api('GET', `book/tags?bookId=${bookId}`, { token })).body;
    assert.deepEqual(await tags('b1'), { characters: [], locations: [], objects: [], worldElements: [] });

    const ana = await post('character/add', { bookId: 'b1', character: { name: 'Ana', lastName: 'Vel', category: 'main' } });
    await post('character/add', { bookId: 'b2', character: { name: 'Other', category: 'main' } });
    const section = await post('location/section/add', { bookId: 'b1', locationName: 'Cité' });
    const port = await post('location/element/add', { bookId: 'b1', locationId: section, elementName: 'Port' });
    const dock = await post('location/sub-element/add', { elementId: port, subElementName: 'Quai' });
    const market = await post('location/element/add', { bookId: 'b1', locationId: section, elementName: 'Marché' });
    const staff = await post('spell/add', { bookId: 'b1', name: 'Bâton', description: '', appearance: '', tags: [] });
    const world = await post('book/world/add', { bookId: 'b1', worldName: 'Aerth' });
    const art = await post('book/world/element/add', { worldId: world, elementName: 'Fresques', elementType: 'arts' });
    const law = await post('book/world/element/add', { worldId: world, elementName: 'Loi', elementType: 'laws' });

    assert.deepEqual(await tags('b1'), {
      characters: [{ label: 'Ana Vel', value: ana }],
      locations: [{ label: 'Quai', value: dock }, { label: 'Marché', value: market }],
      objects: [{ label: 'Bâton', value: staff }],
      worldElements: [{ label: 'Loi', value: law }, { label: 'Fresques', value: art }],
    });
    assert.equal((await ctx.api('GET', 'book/tags?bookId=b1')).status, 401);
  });
});
