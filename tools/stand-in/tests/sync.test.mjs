import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { BOOK_LISTS, SERIES_LISTS } from '../lib/record-sets.mjs';
import { useStandIn } from './support.mjs';

const ctx = useStandIn();

const emptyBook = () => Object.fromEntries(BOOK_LISTS.map(([key]) => [key, []]));
const emptySeries = () => Object.fromEntries(SERIES_LISTS.map(([key]) => [key, []]));

// A small whole book: two chapters (one with two versions and an info), a
// character with an attribute, a location two levels deep, the guideline.
function wholeBook(at = 100) {
  return {
    ...emptyBook(),
    velkBooks: [{ book_id: 'b1', author_id: 'u', title: 'Le port', hashed_title: 'h', sub_title: null, last_update: at }],
    chapters: [
      { chapter_id: 'c1', book_id: 'b1', author_id: 'u', title: 'Un', hashed_title: 'h1', chapter_order: 1, last_update: at },
      { chapter_id: 'c2', book_id: 'b1', author_id: 'u', title: 'Deux', hashed_title: 'h2', chapter_order: 2, last_update: at },
    ],
    chapterContents: [
      { content_id: 'k1', chapter_id: 'c1', author_id: 'u', version: 2, content: { type: 'doc' }, last_update: at },
      { content_id: 'k2', chapter_id: 'c1', author_id: 'u', version: 3, content: null, last_update: at + 1 },
    ],
    chapterInfos: [{ chapter_info_id: 'i1', chapter_id: 'c1', book_id: 'b1', author_id: 'u', last_update: at }],
    characters: [{ character_id: 'p1', book_id: 'b1', user_id: 'u', first_name: 'Ana', category: 'x', last_update: at }],
    characterAttributes: [{ attr_id: 'a1', character_id: 'p1', user_id: 'u', attribute_name: 'yeux', attribute_value: 'verts', last_update: at }],
    locations: [{ loc_id: 'l1', book_id: 'b1', user_id: 'u', loc_name: 'Ville', loc_original_name: 'h', last_update: at }],
    locationElements: [{ element_id: 'e1', location: 'l1', user_id: 'u', element_name: 'Port', original_name: 'h', last_update: at }],
    locationSubElements: [{ sub_element_id: 's1', element_id: 'e1', user_id: 'u', sub_elem_name: 'Quai', original_name: 'h', last_update: at }],
    guideLine: [{ user_id: 'u', book_id: 'b1', tone: 'sombre', last_update: at }],
  };
}

const noCompare = { chapters: [], chapterContents: [], chapterInfos: [], characters: [], characterAttributes: [], locations: [], locationElements: [],
  locationSubElements: [], worlds: [], worldElements: [], incidents: [], plotPoints: [], issues: [], actSummaries: [], guideLine: false,
  aiGuideLine: false, bookTools: false, spells: [], spellTags: [], notes: [], noteTags: [] };

describe('synchronisation summaries and tombstones', () => {
  for (const [path, key] of [['books/synced', 'books'], ['series/synced', 'series']]) {
    it(`${path} answers the signed-in user's empty ${key} list and refuses an unknown token or a malformed tombstone`, async () => {
      const token = await ctx.signIn();
      const answer = await ctx.api('POST', path, { token, body: { lastOnlineTimestamp: 0, tombstones: [] } });
      assert.equal(answer.status, 200);
      assert.deepEqual(answer.body, { [key]: [], tombstones: [] });
      assert.equal((await ctx.api('POST', path, { token: 'tok_forged', body: {} })).status, 401);
      const bad = await ctx.api('POST', path, { token, body: { lastOnlineTimestamp: 0, tombstones: [{ table_name: 'notes' }] } });
      assert.equal(bad.status, 400);
    });
  }

  it('summarises an uploaded book record by record, parents over children', async () => {
    const token = await ctx.signIn();
    assert.equal((await ctx.api('POST', 'book/sync/upload', { token, body: { book: wholeBook() } })).body, true);
    const [summary] = (await ctx.api('POST', 'books/synced', { token, body: { lastOnlineTimestamp: 0, tombstones: [] } })).body.books;
    assert.deepEqual(summary.chapters, [
      { id: 'c1', name: 'Un', lastUpdate: 100, contents: [{ id: 'k1', lastUpdate: 100 }, { id: 'k2', lastUpdate: 101 }], info: { id: 'i1', lastUpdate: 100 } },
      { id: 'c2', name: 'Deux', lastUpdate: 100, contents: [], info: null },
    ]);
    assert.deepEqual(summary.characters, [{ id: 'p1', name: 'Ana', lastUpdate: 100, attributes: [{ id: 'a1', name: 'yeux', lastUpdate: 100 }] }]);
    assert.deepEqual(summary.locations[0].elements[0].subElements, [{ id: 's1', name: 'Quai', lastUpdate: 100 }]);
    assert.deepEqual([summary.guideLine, summary.aiGuideLine, summary.bookTools], [{ lastUpdate: 100 }, null, null]);
    assert.deepEqual((await ctx.api('GET', 'books', { token })).body.map((book) => book.title), ['Le port']);
  });

  it('carries out a reported deletion with its children, keeps the tombstone with its time and answers it to the other machines only', async () => {
    const token = await ctx.signIn();
    await ctx.api('POST', 'book/sync/upload', { token, body: { book: wholeBook() } });
    const chapterGone = { table_name: 'book_chapters', entity_id: 'c1', book_id: 'b1', deleted_at: 150 };
    const sender = await ctx.api('POST', 'books/synced', { token, body: { lastOnlineTimestamp: 0, tombstones: [chapterGone] } });
    // the sender is not told of its own deletion
    assert.deepEqual(sender.body.tombstones, []);
    assert.deepEqual(sender.body.books[0].chapters.map((chapter) => chapter.id), ['c2']);
    const { books, tombstones } = await ctx.client.records();
    assert.deepEqual([books.b1.chapterContents, books.b1.chapterInfos], [[], []]);
    assert.equal(tombstones.length, 1);
    assert.equal(tombstones[0].deleted_at, 150);

    // another machine, whose stamp is older than the tombstone's arrival, hears of it with the books, not the series
    const other = await ctx.api('POST', 'books/synced', { token, body: { lastOnlineTimestamp: tombstones[0].receivedAt, tombstones: [] } });
    assert.deepEqual(other.body.tombstones, [chapterGone]);
    const series = await ctx.api('POST', 'series/synced', { token, body: { lastOnlineTimestamp: 0, tombstones: [] } });
    assert.deepEqual(series.body.tombstones, []);
    const later = await ctx.api('POST', 'books/synced', { token, body: { lastOnlineTimestamp: tombstones[0].receivedAt + 1, tombstones: [] } });
    assert.deepEqual(later.body.tombstones, []);

    // the same deletion reported again keeps the later time; an older report does not move it back
    await ctx.api('POST', 'books/synced', { token, body: { lastOnlineTimestamp: 0, tombstones: [{ ...chapterGone, deleted_at: 120 }] } });
    assert.equal((await ctx.client.records()).tombstones[0].deleted_at, 150);
  });

  it('a deleted book leaves the library and its record set', async () => {
    const token = await ctx.signIn();
    await ctx.api('POST', 'book/sync/upload', { token, body: { book: wholeBook() } });
    const gone = { table_name: 'velk_books', entity_id: 'b1', book_id: null, deleted_at: 200 };
    const answer = await ctx.api('POST', 'books/synced', { token, body: { lastOnlineTimestamp: 0, tombstones: [gone] } });
    assert.deepEqual(answer.body.books, []);
    assert.deepEqual((await ctx.client.records()).books, {});
    assert.equal((await ctx.api('GET', 'book/sync/download?bookId=b1', { token })).status, 404);
  });
});

describe('record sets both ways', () => {
  it('answers exactly the named records, with the book row and tool switches always and a guideline when flagged', async () => {
    const token = await ctx.signIn();
    await ctx.api('POST', 'book/sync/upload', { token, body: { book: wholeBook() } });
    const compare = { id: 'b1', ...noCompare, chapters: ['c2'], chapterContents: ['k2'], characterAttributes: ['a1', 'missing'], guideLine: true };
    const answer = (await ctx.api('POST', 'book/sync/server-to-client', { token, body: { bookToSync: compare } })).body;
    assert.deepEqual(Object.keys(answer), BOOK_LISTS.map(([key]) => key));
    assert.deepEqual(answer.chapters.map((row) => row.chapter_id), ['c2']);
    assert.deepEqual(answer.chapterContents.map((row) => row.content_id), ['k2']);
    assert.deepEqual(answer.characterAttributes.map((row) => row.attr_id), ['a1']);
    assert.equal(answer.velkBooks.length, 1);
    assert.equal(answer.guideLine.length, 1);
    assert.deepEqual([answer.characters, answer.chapterInfos], [[], []]);
    const unknown = await ctx.api('POST', 'book/sync/server-to-client', { token, body: { bookToSync: { ...compare, id: 'nope' } } });
    assert.equal(unknown.status, 404);
  });

  it('stores the records a machine sends by id, so a pass sent twice duplicates nothing, and serves the whole book back', async () => {
    const token = await ctx.signIn();
    await ctx.api('POST', 'book/sync/upload', { token, body: { book: wholeBook() } });
    const newer = { ...emptyBook(), velkBooks: [{ ...wholeBook().velkBooks[0], title: 'Le port, revu', last_update: 300 }],
      chapters: [{ ...wholeBook().chapters[1], title: 'Deux bis', last_update: 300 }],
      chapterContents: [{ content_id: 'k3', chapter_id: 'c2', author_id: 'u', version: 2, content: { type: 'doc', n: 3 }, last_update: 300 }] };
    for (let pass = 0; pass < 2; pass += 1) {
      assert.equal((await ctx.api('PATCH', 'book/sync/client-to-server', { token, body: { book: newer } })).body, true);
    }
    const whole = (await ctx.api('GET', 'book/sync/download?bookId=b1', { token })).body;
    assert.deepEqual(whole.chapters.map((row) => [row.chapter_id, row.title]), [['c1', 'Un'], ['c2', 'Deux bis']]);
    assert.deepEqual(whole.chapterContents.map((row) => row.content_id), ['k1', 'k2', 'k3']);
    assert.equal((await ctx.api('GET', 'books', { token })).body[0].title, 'Le port, revu');
    const refused = await ctx.api('PATCH', 'book/sync/client-to-server', { token, body: { book: { chapters: [{}] } } });
    assert.equal(refused.status, 400);
  });

  it('downloads a book made on the service as its own row and tool switches', async () => {
    const token = await ctx.signIn();
    const id = (await ctx.api('POST', 'book/add', { token, body: { title: 'Serveur', subTitle: '' } })).body;
    const whole = (await ctx.api('GET', `book/sync/download?bookId=${id}`, { token })).body;
    assert.deepEqual(whole.velkBooks.map((row) => [row.book_id, row.title, row.sub_title]), [[id, 'Serveur', null]]);
    assert.match(whole.velkBooks[0].hashed_title, /^[0-9a-f]{64}$/);
    assert.equal(whole.bookTools[0].characters_enabled, 0);
    const [summary] = (await ctx.api('POST', 'books/synced', { token, body: { lastOnlineTimestamp: 0, tombstones: [] } })).body.books;
    assert.deepEqual([summary.id, summary.title, summary.chapters], [id, 'Serveur', []]);
  });

  it('keeps a series with its books and answers the named series records', async () => {
    const token = await ctx.signIn();
    const series = { ...emptySeries(),
      series: [{ seriesId: 's1', userId: 'u', name: 'Cycle', hashedName: 'h', description: null, lastUpdate: 50 }],
      seriesBooks: [{ seriesId: 's1', bookId: 'b2', bookOrder: 2, lastUpdate: 50 }, { seriesId: 's1', bookId: 'b1', bookOrder: 1, lastUpdate: 50 }],
      seriesCharacters: [{ characterId: 'sc1', seriesId: 's1', firstName: 'Ana', lastUpdate: 50 }] };
    assert.equal((await ctx.api('POST', 'series/sync/upload', { token, body: { series } })).body, true);
    const [summary] = (await ctx.api('POST', 'series/synced', { token, body: { lastOnlineTimestamp: 0, tombstones: [] } })).body.series;
    assert.deepEqual(summary.books, [{ bookId: 'b2', order: 2, lastUpdate: 50 }, { bookId: 'b1', order: 1, lastUpdate: 50 }]);
    assert.deepEqual(summary.characters, [{ id: 'sc1', name: 'Ana', lastUpdate: 50, attributes: [] }]);
    assert.deepEqual((await ctx.client.library()).series[0].bookIds, ['b1', 'b2']);
    const named = (await ctx.api('POST', 'series/sync/server-to-client', { token, body: { seriesToSync: { id: 's1', books: ['b1'], characters: [] } } })).body;
    assert.deepEqual([named.series.length, named.seriesBooks.map((row) => row.bookId), named.seriesCharacters], [1, ['b1'], []]);
    const link = { table_name: 'series_books', entity_id: 's1_b2', book_id: null, deleted_at: 60 };
    await ctx.api('POST', 'series/synced', { token, body: { lastOnlineTimestamp: 0, tombstones: [link] } });
    assert.deepEqual((await ctx.api('GET', 'series/sync/download?seriesId=s1', { token })).body.seriesBooks.map((row) => row.bookId), ['b1']);
  });
});

describe('cut connections', () => {
  const bigBook = () => ({ ...wholeBook(), chapterContents: [{ content_id: 'big', chapter_id: 'c1', author_id: 'u', version: 2,
    content: { type: 'doc', text: 'x'.repeat(400_000) }, last_update: 100 }] });

  it('midway: the upload fails on the caller\'s side and nothing is stored', async () => {
    const token = await ctx.signIn();
    await ctx.client.control({ rules: [{ method: 'POST', path: 'book/sync/upload', cut: 'midway', times: 1 }] });
    await assert.rejects(ctx.api('POST', 'book/sync/upload', { token, body: { book: bigBook() } }), TypeError);
    assert.deepEqual((await ctx.client.records()).books, {});
    assert.equal((await ctx.api('POST', 'book/sync/upload', { token, body: { book: bigBook() } })).body, true);
    assert.deepEqual(Object.keys((await ctx.client.records()).books), ['b1']);
  });

  it('after: the records are stored but the answer never arrives; sending them again stores nothing twice', async () => {
    const token = await ctx.signIn();
    await ctx.client.control({ rules: [{ path: 'book/sync/upload', cut: 'after', times: 1 }] });
    await assert.rejects(ctx.api('POST', 'book/sync/upload', { token, body: { book: wholeBook() } }), TypeError);
    assert.equal((await ctx.client.records()).books.b1.chapters.length, 2);
    await ctx.api('POST', 'book/sync/upload', { token, body: { book: wholeBook() } });
    assert.equal((await ctx.client.records()).books.b1.chapters.length, 2);
    await assert.rejects(ctx.client.control({ rules: [{ path: 'x', cut: 'sideways' }] }), /cut must be one of/);
  });
});
