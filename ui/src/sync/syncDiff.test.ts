import { describe, expect, it } from 'vitest';

import type { SyncedBookFull, SyncedSeries } from '../commands/records/sync';
import { syncStatusOf } from '../home/bookStatus';
import { diffSyncedBook, diffSyncedSeries } from './syncDiff';
import { deriveSyncLists } from './syncLists';

// A book summary with the given lists; everything else empty.
function book(id: string, lists: Partial<SyncedBookFull> = {}): SyncedBookFull {
  return {
    id, title: id, subTitle: null, lastUpdate: 10, chapters: [], characters: [], locations: [], worlds: [], incidents: [], plotPoints: [],
    issues: [], actSummaries: [], guideLine: null, aiGuideLine: null, bookTools: null, spells: [], spellTags: [], notes: [], noteTags: [],
    ...lists,
  };
}
const item = (id: string, lastUpdate = 10, more: Record<string, unknown> = {}) => ({ id, name: id, lastUpdate, ...more });
const chapter = (id: string, lastUpdate: number, contents: ReturnType<typeof item>[] = [], info: ReturnType<typeof item> | null = null) =>
  item(id, lastUpdate, { contents, info });

// What the comparison names, only its non-empty entries.
const named = (compare: object | null) =>
  compare && Object.fromEntries(Object.entries(compare).filter(([key, value]) => key !== 'id' && value !== false && !(Array.isArray(value) && value.length === 0)));

describe('book diff', () => {
  it.each([
    {
      case: 'a chapter missing from the target: itself, every content and its info in one pass',
      source: { chapters: [chapter('c1', 10, [item('k1'), item('k2')], item('i1'))] },
      target: {},
      names: { chapters: ['c1'], chapterContents: ['k1', 'k2'], chapterInfos: ['i1'] },
    },
    {
      case: 'a newer chapter whose contents are newer too: the chapter alone, its contents wait for the next refresh',
      source: { chapters: [chapter('c1', 20, [item('k1', 20)])] },
      target: { chapters: [chapter('c1', 10, [item('k1', 10)])] },
      names: { chapters: ['c1'] },
    },
    {
      case: 'a chapter not newer: each newer or missing content, and the info only the source has',
      source: { chapters: [chapter('c1', 10, [item('k1', 10), item('k2', 20), item('k3')], item('i1'))] },
      target: { chapters: [chapter('c1', 10, [item('k1', 10), item('k2', 10)], null)] },
      names: { chapterContents: ['k2', 'k3'], chapterInfos: ['i1'] },
    },
    {
      case: 'an info newer on the source side; one only the target has is not asked for',
      source: { chapters: [chapter('c1', 10, [], item('i1', 20)), chapter('c2', 10)] },
      target: { chapters: [chapter('c1', 10, [], item('i1', 10)), chapter('c2', 10, [], item('i2'))] },
      names: { chapterInfos: ['i1'] },
    },
    {
      case: 'characters and worlds: missing with all children, newer alone, otherwise their newer children',
      source: {
        characters: [item('p1', 10, { attributes: [item('a1')] }), item('p2', 20, { attributes: [item('a2', 20)] }), item('p3', 10, { attributes: [item('a3', 20), item('a4')] })],
        worlds: [item('w1', 10, { elements: [item('we1'), item('we2')] })],
      },
      target: {
        characters: [item('p2', 10, { attributes: [item('a2', 10)] }), item('p3', 10, { attributes: [item('a3', 10), item('a4')] })],
      },
      names: { characters: ['p1', 'p2'], characterAttributes: ['a1', 'a3'], worlds: ['w1'], worldElements: ['we1', 'we2'] },
    },
    {
      case: 'locations two levels deep',
      source: {
        locations: [
          item('l1', 10, { elements: [item('e1', 10, { subElements: [item('s1')] })] }),
          item('l2', 10, { elements: [item('e2', 20, { subElements: [item('s2', 20)] }), item('e3', 10, { subElements: [item('s3', 20), item('s4')] }), item('e4', 10, { subElements: [item('s5')] })] }),
        ],
      },
      target: { locations: [item('l2', 10, { elements: [item('e2', 10, { subElements: [] }), item('e3', 10, { subElements: [item('s3', 10), item('s4')] })] })] },
      names: { locations: ['l1'], locationElements: ['e1', 'e2', 'e4'], locationSubElements: ['s1', 's3', 's5'] },
    },
    {
      case: 'leaf records missing or newer, in the source order',
      source: { incidents: [item('n2', 20), item('n1')], plotPoints: [item('pp')], issues: [item('is', 10)], actSummaries: [item('as', 11)], spells: [item('sp')], spellTags: [item('st')], notes: [item('no', 30)], noteTags: [item('nt')] },
      target: { incidents: [item('n2', 10), item('n1')], issues: [item('is', 10)], actSummaries: [item('as', 10)], notes: [item('no', 20)] },
      names: { incidents: ['n2'], plotPoints: ['pp'], actSummaries: ['as'], spells: ['sp'], spellTags: ['st'], notes: ['no'], noteTags: ['nt'] },
    },
    {
      case: 'a guideline only the source has, a newer AI guideline, equal tool switches',
      source: { guideLine: { lastUpdate: 5 }, aiGuideLine: { lastUpdate: 20 }, bookTools: { lastUpdate: 10 } },
      target: { aiGuideLine: { lastUpdate: 10 }, bookTools: { lastUpdate: 10 } },
      names: { guideLine: true, aiGuideLine: true },
    },
    {
      case: 'equal times everywhere, or records only the target has: nothing',
      source: { chapters: [chapter('c1', 10, [item('k1')], item('i1'))], guideLine: { lastUpdate: 10 }, spells: [item('sp')] },
      target: { chapters: [chapter('c1', 10, [item('k1'), item('k2')], item('i1'))], guideLine: { lastUpdate: 10 }, spells: [item('sp'), item('sp2')], bookTools: { lastUpdate: 1 } },
      names: null,
    },
  ])('$case', ({ source, target, names }) => {
    const compare = diffSyncedBook(book('b', source as Partial<SyncedBookFull>), book('b', target as Partial<SyncedBookFull>));
    expect(named(compare)).toEqual(names);
    if (compare) expect(compare.id).toBe('b');
  });

  it('writes every key of the comparison record in its order', () => {
    const compare = diffSyncedBook(book('b', { spells: [item('sp')] }), book('b'));
    expect(Object.keys(compare!)).toEqual([
      'id', 'chapters', 'chapterContents', 'chapterInfos', 'characters', 'characterAttributes', 'locations', 'locationElements',
      'locationSubElements', 'worlds', 'worldElements', 'incidents', 'plotPoints', 'issues', 'actSummaries', 'guideLine', 'aiGuideLine',
      'bookTools', 'spells', 'spellTags', 'notes', 'noteTags',
    ]);
  });
});

function series(id: string, lists: Partial<SyncedSeries> = {}): SyncedSeries {
  return { id, name: id, description: null, lastUpdate: 10, books: [], characters: [], worlds: [], locations: [], spells: [], spellTags: [], notes: [], noteTags: [], ...lists };
}

describe('series diff', () => {
  it.each([
    {
      case: 'books by book id, missing or newer',
      source: { books: [{ bookId: 'b1', order: 1, lastUpdate: 20 }, { bookId: 'b2', order: 2, lastUpdate: 10 }, { bookId: 'b3', order: 3, lastUpdate: 10 }] },
      target: { books: [{ bookId: 'b1', order: 1, lastUpdate: 10 }, { bookId: 'b2', order: 2, lastUpdate: 10 }] },
      names: { books: ['b1', 'b3'] },
    },
    {
      case: 'characters, worlds and locations by the book rules; spells and tags missing or newer',
      source: {
        characters: [item('c1', 10, { attributes: [item('a1', 20)] })], worlds: [item('w1', 10, { elements: [item('e1')] })],
        locations: [item('l1', 10, { elements: [item('le1', 10, { subElements: [item('s1', 20)] })] })], spells: [item('sp', 20)], spellTags: [item('t1')],
      },
      target: {
        characters: [item('c1', 10, { attributes: [item('a1', 10)] })],
        locations: [item('l1', 10, { elements: [item('le1', 10, { subElements: [item('s1', 10)] })] })], spells: [item('sp', 10)],
      },
      names: { characterAttributes: ['a1'], worlds: ['w1'], worldElements: ['e1'], locationSubElements: ['s1'], spells: ['sp'], spellTags: ['t1'] },
    },
    {
      case: 'the series row newer (a new name or description): the series itself',
      source: { lastUpdate: 20, name: 'Cycle, revu', description: 'neuf' },
      target: {},
      names: { series: true },
    },
    {
      case: 'nothing newer: null',
      source: { spells: [item('sp')], lastUpdate: 10 },
      target: { spells: [item('sp'), item('sp2')], lastUpdate: 30, notes: [item('n9')] },
      names: null,
    },
  ])('$case', ({ source, target, names }) => {
    expect(named(diffSyncedSeries(series('s', source as Partial<SyncedSeries>), series('s', target as Partial<SyncedSeries>)))).toEqual(names);
  });
});

// A series kept on both sides, as the pass leaves it: the whole-series set
// carries the series row and its lists but no notes, so the server's
// summary of it never lists the notes the local one does.
describe('a series whose only change is a note', () => {
  const links = { books: [{ bookId: 'b1', order: 1, lastUpdate: 10 }], spells: [item('sp')] };
  it.each([
    { case: 'a series note written here', local: { notes: [item('n1', 20)], noteTags: [item('t1')] }, server: {} },
    { case: 'a series note newer here', local: { notes: [item('n1', 30)] }, server: { notes: [item('n1', 20)] } },
    { case: 'a series note only on the server', local: {}, server: { notes: [item('n1', 20)], noteTags: [item('t1', 20)] } },
  ])('$case: in no to-sync list, so no pass is started for it again and again', ({ local, server }) => {
    const lists = deriveSyncLists([series('s', { ...links, ...server })], [series('s', { ...links, ...local })], diffSyncedSeries);
    expect(lists.toSyncToServer).toEqual([]);
    expect(lists.toSyncFromServer).toEqual([]);
  });

  it('a renamed series is still sent: the set carries its row', () => {
    const lists = deriveSyncLists([series('s', links)], [series('s', { ...links, lastUpdate: 20, name: 'Cycle', notes: [item('n1', 20)] })], diffSyncedSeries);
    expect(lists.toSyncToServer.map((compare) => named(compare))).toEqual([{ series: true }]);
  });
});

describe('the state of a book from both sides\' summaries', () => {
  const chapterAt = (at: number) => book('b', { chapters: [chapter('c1', at)] });
  const noteAt = (at: number) => book('b', { notes: [item('n1', at)] });
  it.each([
    { case: 'kept only here', server: [], local: [book('b')], status: 'local-only' },
    { case: 'kept only on the server', server: [book('b')], local: [], status: 'server-only' },
    { case: 'newer on the server', server: [chapterAt(20)], local: [chapterAt(10)], status: 'to-sync-from-server' },
    { case: 'newer here', server: [chapterAt(10)], local: [chapterAt(20)], status: 'to-sync-to-server' },
    { case: 'the same on both sides', server: [chapterAt(10)], local: [chapterAt(10)], status: 'synced' },
    {
      case: 'newer on both sides in different records: from the server first',
      server: [book('b', { chapters: [chapter('c1', 20)], notes: [item('n1', 10)] })],
      local: [book('b', { chapters: [chapter('c1', 10)], notes: [item('n1', 20)] })],
      status: 'to-sync-from-server',
    },
    // a record deleted on one side, its tombstone not yet carried out on the other
    { case: 'a chapter deleted on the server, still here', server: [book('b')], local: [chapterAt(10)], status: 'to-sync-to-server' },
    { case: 'a note deleted here, still on the server', server: [noteAt(10)], local: [book('b')], status: 'to-sync-from-server' },
    // the book itself deleted on one side: the other side's copy stands alone
    { case: 'the book deleted on the server', server: [], local: [chapterAt(10)], status: 'local-only' },
    { case: 'the book deleted here', server: [chapterAt(10)], local: [], status: 'server-only' },
  ])('$case: $status', ({ server, local, status }) => {
    const lists = deriveSyncLists(server, local, diffSyncedBook);
    const statusLists = {
      serverOnlyBooks: lists.serverOnly, localOnlyBooks: lists.localOnly,
      booksToSyncFromServer: lists.toSyncFromServer, booksToSyncToServer: lists.toSyncToServer,
    };
    expect(syncStatusOf('b', false, statusLists)).toBe(status);
    // offline every book reads as synced
    expect(syncStatusOf('b', true, statusLists)).toBe('synced');
  });

  it('keeps the server order for what to fetch and the local order for what to send', () => {
    const server = [chapterAt(20), { ...chapterAt(20), id: 'a' }, { ...chapterAt(1), id: 'z' }];
    const local = [{ ...chapterAt(10), id: 'z' }, { ...chapterAt(10), id: 'a' }, chapterAt(10)];
    const lists = deriveSyncLists(server, local, diffSyncedBook);
    expect(lists.toSyncFromServer.map((compare) => compare.id)).toEqual(['b', 'a']);
    expect(lists.toSyncToServer.map((compare) => compare.id)).toEqual(['z']);
  });
});
