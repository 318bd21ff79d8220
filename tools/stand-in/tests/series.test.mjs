import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('series', () => {
  it('creates a series with books, reorders, removes, renames and deletes it', async () => {
    const token = await ctx.signIn();
    const { books } = await ctx.client.seedLibrary({ books: [{ title: 'Un' }, { title: 'Deux' }, { title: 'Trois' }] });
    const [one, two, three] = books.map((book) => book.bookId);
    const id = (await ctx.api('POST', 'series/add', { token, body: { name: 'Saga', description: null, bookIds: [one, two] } })).body;
    assert.equal((await ctx.api('POST', 'series/book/add', { token, body: { seriesId: id, bookId: three } })).body, true);
    const reorder = { seriesId: id, booksOrder: [{ bookId: three, order: 1 }, { bookId: one, order: 2 }, { bookId: two, order: 3 }] };
    assert.equal((await ctx.api('PUT', 'series/book/reorder', { token, body: reorder })).body, true);
    await ctx.api('DELETE', 'series/book/remove', { token, body: { seriesId: id, bookId: one } });
    const rows = (await ctx.api('GET', `series/book/list?seriesid=${id}`, { token })).body;
    assert.deepEqual(rows.map((row) => [row.title, row.order]), [['Trois', 1], ['Deux', 2]]);
    assert.deepEqual((await ctx.api('PUT', 'series/update', { token, body: { seriesId: id, name: 'La Saga', description: 'D' } })).body, { success: true });
    const detail = (await ctx.api('GET', `series/detail?seriesid=${id}`, { token })).body;
    assert.deepEqual([detail.name, detail.description, detail.books.length], ['La Saga', 'D', 2]);
    const list = (await ctx.api('GET', 'series/list', { token })).body;
    assert.deepEqual(list.map((series) => [series.id, series.bookIds]), [[id, [three, two]]]);
    assert.equal((await ctx.api('GET', `book/basic-information?id=${three}`, { token })).body.seriesId, id);
    assert.equal((await ctx.api('DELETE', 'series/delete', { token, body: { seriesId: id } })).body, true);
    assert.deepEqual((await ctx.api('GET', 'series/list', { token })).body, []);
    assert.equal((await ctx.api('GET', `series/detail?seriesid=${id}`, { token, lang: 'en' })).body.message, 'Series not found.');
  });

  it('refuses a series without a name and a book it does not know', async () => {
    const token = await ctx.signIn();
    assert.equal((await ctx.api('POST', 'series/add', { token, body: { name: '' } })).status, 400);
    const id = (await ctx.api('POST', 'series/add', { token, body: { name: 'Saga' } })).body;
    assert.equal((await ctx.api('POST', 'series/book/add', { token, body: { seriesId: id, bookId: 'nope' } })).status, 404);
  });
});
