import { describe, expect, it } from 'vitest';

import type { BookProps } from '../commands/records/books';
import { buildSections, filterEntries, mergeLibrary, sectionCounts, type LibraryEntry, type LibrarySeries } from './library';
import { bookTitleProblem, seriesNameProblem } from './newBook';
import { syncStatusOf } from './bookStatus';

const book = (bookId: string, extra: Partial<BookProps> = {}): BookProps => ({
  bookId, title: `Titre ${bookId}`, subTitle: '', summary: '', publicationDate: '', desiredWordCount: 0, coverImage: '', isPublished: false, ...extra,
});
const series = (id: string, bookIds: string[], name = `Série ${id}`): LibrarySeries => ({ id, name, coverImage: null, bookIds });
const names = (entries: LibraryEntry[]) =>
  entries.map((entry) => (entry.type === 'book' ? entry.book.bookId : `${entry.series.id}[${entry.series.books.map((b) => b.bookId).join(',')}]`));

describe('library merge', () => {
  it('lists the server books first, then the local books the server lacks, flagged local', () => {
    const { books } = mergeLibrary([book('s1'), book('both')], [book('both'), book('l1')], [], []);
    expect(books.map((entry) => [entry.bookId, entry.localBook === true])).toEqual([['s1', false], ['both', false], ['l1', true]]);
  });

  it.each([
    {
      name: 'a series on both sides takes the union of its books, server order first',
      server: [series('A', ['b2', 'b1'])], local: [series('A', ['b1', 'b3']), series('L', ['b4'])],
      expected: [['A', ['b2', 'b1', 'b3']], ['L', ['b4']]],
    },
    { name: 'a local-only series follows the server ones', server: [series('S', [])], local: [series('L', [])], expected: [['S', []], ['L', []]] },
  ])('$name', ({ server, local, expected }) => {
    const merged = mergeLibrary([], [], server, local);
    expect(merged.series.map((entry) => [entry.id, entry.bookIds])).toEqual(expected);
    expect(merged.series.map((entry) => entry.localSeries === true)).toEqual(expected.map(([id]) => id === 'L'));
  });
});

describe('library sections', () => {
  it.each([
    {
      name: 'a series is placed where its first book stands, with its books in list order',
      books: [book('x'), book('b3'), book('b1')], seriesList: [series('A', ['b1', 'b3'])],
      inProgress: ['x', 'A[b3,b1]'], published: [],
    },
    {
      name: 'a series whose books are all published is published; one unpublished keeps it in progress',
      books: [book('p1', { isPublished: true }), book('p2', { isPublished: true }), book('u1'), book('p3', { isPublished: true })],
      seriesList: [series('P', ['p1', 'p2']), series('M', ['u1', 'p3'])],
      inProgress: ['M[u1,p3]'], published: ['P[p1,p2]'],
    },
    {
      name: 'a series without books is in progress, a lone published book published',
      books: [book('p', { isPublished: true })], seriesList: [series('E', [])],
      inProgress: ['E[]'], published: ['p'],
    },
    {
      name: 'a book listed by two series is placed by the later one',
      books: [book('shared'), book('own')], seriesList: [series('First', ['own', 'shared']), series('Later', ['shared'])],
      inProgress: ['Later[shared]', 'First[shared,own]'], published: [],
    },
  ])('$name', ({ books, seriesList, inProgress, published }) => {
    const sections = buildSections(books, seriesList);
    expect([names(sections.inProgress), names(sections.published)]).toEqual([inProgress, published]);
  });

  it('turns covers into data addresses and counts the server and local books of a section', () => {
    const { books, series: all } = mergeLibrary([book('s', { coverImage: 'QUJD' })], [book('l1'), book('l2')], [], [series('L', ['l2'])]);
    const { inProgress } = buildSections(books, all);
    const first = inProgress[0];
    expect(first.type === 'book' && first.book.coverImage).toBe('data:image/jpeg;base64,QUJD');
    expect(sectionCounts(inProgress)).toEqual({ server: 1, local: 2 });
  });
});

describe('library search', () => {
  const { inProgress } = buildSections(
    [book('b1', { title: 'La Forêt' }), book('b2', { title: 'Le Fleuve' }), book('b3', { title: 'Brume' })],
    [series('S', ['b2'], 'Chroniques')],
  );
  it.each([
    ['', ['b1', 'S[b2]', 'b3']],
    ['forêt', ['b1']],
    ['CHRONI', ['S[b2]']],
    ['fleuve', ['S[b2]']],
    ['rien', []],
  ])('"%s" keeps %j', (search, kept) => expect(names(filterEntries(inProgress, search))).toEqual(kept));
});

describe('title and name length', () => {
  it.each([
    ['', 'titleMissing'],
    ['a', 'titleTooShort'],
    ['ab', null],
    ['  ', null],
    ['a'.repeat(50), null],
    ['a'.repeat(51), 'titleTooLong'],
    // one character outside the basic plane is two UTF-16 units
    ['𝄞', null],
    [`${'a'.repeat(49)}𝄞`, 'titleTooLong'],
    [' a', null],
  ])('book title %j gives %s', (title, problem) => expect(bookTitleProblem(title)).toBe(problem));

  it.each([
    ['', 'nameMissing'],
    ['a', 'nameTooShort'],
    ['ab', null],
    ['a'.repeat(100), null],
    ['a'.repeat(101), 'nameTooLong'],
  ])('series name %j gives %s', (name, problem) => expect(seriesNameProblem(name)).toBe(problem));
});

describe('sync status', () => {
  const lists = { serverOnlyBooks: [{ id: 'a' }], localOnlyBooks: [{ id: 'a' }, { id: 'b' }], booksToSyncFromServer: [{ id: 'c' }], booksToSyncToServer: ['d'] };
  it.each([
    ['a', false, 'server-only'],
    ['b', false, 'local-only'],
    ['c', false, 'to-sync-from-server'],
    ['d', false, 'to-sync-to-server'],
    ['e', false, 'synced'],
    ['a', true, 'synced'],
  ])('%s offline=%s reads %s', (id, offline, status) => expect(syncStatusOf(id, offline, lists)).toBe(status));
});
