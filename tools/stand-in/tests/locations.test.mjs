import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('locations', () => {
  it('keeps a book tree, saves its texts, links a section to a series location and deletes each level', async () => {
    const token = await ctx.signIn();
    const post = async (path, body) => (await ctx.api('POST', path, { token, body })).body;
    const section = await post('location/section/add', { bookId: 'b1', locationName: 'Cité' });
    const element = await post('location/element/add', { bookId: 'b1', locationId: section, elementName: 'Port' });
    const sub = await post('location/sub-element/add', { elementId: element, subElementName: 'Quai' });
    const list = async () => (await ctx.api('GET', 'location/all?bookid=b1', { token })).body;
    assert.deepEqual(await list(), {
      enabled: false,
      locations: [{ id: section, name: 'Cité', seriesLocationId: null, elements: [{ id: element, name: 'Port', description: '', subElements: [{ id: sub, name: 'Quai', description: '' }] }] }],
    });

    const tree = (await list()).locations;
    tree[0].elements[0].description = 'Salé';
    tree[0].elements[0].subElements[0].description = 'Long';
    assert.equal((await post('location/update', { locations: tree })).success, true);
    assert.equal((await list()).locations[0].elements[0].subElements[0].description, 'Long');

    const seriesLocation = await post('series/location/section/add', { seriesId: 's1', name: 'Mer' });
    assert.equal(await post('location/section/update', { sectionId: section, sectionName: 'Cité', seriesLocationId: seriesLocation }), true);
    assert.equal((await list()).locations[0].seriesLocationId, seriesLocation);
    const unknown = await ctx.api('POST', 'location/section/add', { token, lang: 'en', body: { bookId: 'b1', locationName: 'x', seriesLocationId: 'nobody' } });
    assert.deepEqual([unknown.status, unknown.body], [404, { message: 'Location not found.' }]);

    const remove = async (path, body) => (await ctx.api('DELETE', path, { token, body: { ...body, deletedAt: 1 } })).body;
    assert.equal(await remove('location/sub-element/delete', { subElementId: sub }), true);
    assert.equal(await remove('location/element/delete', { elementId: element }), true);
    assert.equal(await remove('location/element/delete', { elementId: element }), false);
    assert.equal(await remove('location/delete', { locationId: section }), true);
    assert.deepEqual((await list()).locations, []);
  });

  it('keeps a series tree with descriptions; deleting a series location unlinks the book sections', async () => {
    const token = await ctx.signIn();
    const post = async (path, body) => (await ctx.api('POST', path, { token, body })).body;
    const sea = await post('series/location/section/add', { seriesId: 's2', name: 'Mer' });
    const isle = await post('series/location/element/add', { locationId: sea, name: 'Île', description: 'Ronde' });
    await post('series/location/sub-element/add', { elementId: isle, name: 'Crique' });
    const listed = (await ctx.api('GET', 'series/location/list?seriesid=s2', { token })).body;
    assert.deepEqual(listed.map((s) => [s.name, s.elements.map((e) => [e.name, e.description, e.subElements.map((x) => x.name)])]), [['Mer', [['Île', 'Ronde', ['Crique']]]]]);

    const linked = await post('location/section/add', { bookId: 'b2', locationName: 'Mer', seriesLocationId: sea });
    assert.equal((await ctx.api('DELETE', 'series/location/delete', { token, body: { locationId: sea, deletedAt: 1 } })).body, true);
    const book = (await ctx.api('GET', 'location/all?bookid=b2', { token })).body.locations;
    assert.deepEqual(book.map((s) => [s.id, s.seriesLocationId]), [[linked, null]]);
    assert.deepEqual((await ctx.api('GET', 'series/location/list?seriesid=s2', { token })).body, []);
  });
});
