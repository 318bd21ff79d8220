// The library of the home screen: server and local books and series merged
// into one list, then placed into the in-progress and published sections.
import type { BookProps, SeriesListItemProps } from '../commands/records/books';

export interface DisplayBook {
  bookId: string;
  title: string;
  subTitle: string;
  summary: string;
  serie: unknown;
  publicationDate: string;
  desiredWordCount: number;
  totalWordCount: number;
  // "data:image/jpeg;base64,..." or the empty text
  coverImage: string;
  // read from the local database and not from the server
  localBook: boolean;
  isPublished: boolean;
}

export interface DisplaySeries {
  id: string;
  name: string;
  coverImage: string | null;
  books: DisplayBook[];
  // kept in the local database and not on the server
  localSeries: boolean;
}

export type LibraryEntry = { type: 'book'; book: DisplayBook } | { type: 'series'; series: DisplaySeries };

export interface Sections {
  inProgress: LibraryEntry[];
  published: LibraryEntry[];
}

export type LibraryBook = BookProps & { localBook?: boolean };
export type LibrarySeries = Pick<SeriesListItemProps, 'id' | 'name' | 'coverImage' | 'bookIds'> & { localSeries?: boolean };

// Server books first, then the local books the server lacks, marked local.
// A series of both sides lists the server's books, then the local ones the
// server's list lacks; local series the server lacks come last.
export function mergeLibrary(serverBooks: BookProps[], localBooks: BookProps[], serverSeries: LibrarySeries[], localSeries: LibrarySeries[]) {
  const serverIds = new Set(serverBooks.map((book) => book.bookId));
  const books: LibraryBook[] = [...serverBooks, ...localBooks.filter((book) => !serverIds.has(book.bookId)).map((book) => ({ ...book, localBook: true }))];
  const localById = new Map(localSeries.map((series) => [series.id, series]));
  const series: LibrarySeries[] = serverSeries.map((server) => {
    const local = localById.get(server.id);
    if (!local) return server;
    const known = new Set(server.bookIds);
    return { ...server, bookIds: [...server.bookIds, ...local.bookIds.filter((id) => !known.has(id))] };
  });
  const serverSeriesIds = new Set(serverSeries.map((entry) => entry.id));
  series.push(...localSeries.filter((entry) => !serverSeriesIds.has(entry.id)).map((entry) => ({ ...entry, localSeries: true })));
  return { books, series };
}

export function displayBookOf(book: LibraryBook): DisplayBook {
  const cover = typeof book.coverImage === 'string' ? book.coverImage : '';
  return {
    bookId: book.bookId,
    title: book.title ?? '',
    subTitle: book.subTitle ?? '',
    summary: book.summary ?? '',
    serie: book.serie,
    publicationDate: book.publicationDate ?? '',
    desiredWordCount: Number(book.desiredWordCount ?? 0),
    totalWordCount: 0,
    coverImage: cover === '' ? '' : `data:image/jpeg;base64,${cover}`,
    localBook: book.localBook === true,
    isPublished: book.isPublished === true,
  };
}

const displaySeriesOf = (series: LibrarySeries, books: DisplayBook[]): DisplaySeries => ({
  id: series.id,
  name: series.name,
  coverImage: series.coverImage,
  books,
  localSeries: series.localSeries === true,
});

// Each book in list order: the first book of a series places the whole
// series (its books in list order), a book of no series stands alone. A
// series is published when all its books are; series without books are
// in progress.
export function buildSections(books: LibraryBook[], series: LibrarySeries[]): Sections {
  const seriesOfBook = new Map<string, LibrarySeries>();
  for (const entry of series) for (const bookId of entry.bookIds) seriesOfBook.set(bookId, entry);
  const shown = books.map(displayBookOf);
  const sections: Sections = { inProgress: [], published: [] };
  const placed = new Set<string>();
  for (const book of shown) {
    const owner = seriesOfBook.get(book.bookId);
    if (!owner) {
      (book.isPublished ? sections.published : sections.inProgress).push({ type: 'book', book });
      continue;
    }
    if (placed.has(owner.id)) continue;
    placed.add(owner.id);
    const members = new Set(owner.bookIds);
    const ownBooks = shown.filter((candidate) => members.has(candidate.bookId));
    const entry: LibraryEntry = { type: 'series', series: displaySeriesOf(owner, ownBooks) };
    (ownBooks.every((member) => member.isPublished) ? sections.published : sections.inProgress).push(entry);
  }
  for (const entry of series) {
    if (entry.bookIds.length === 0) sections.inProgress.push({ type: 'series', series: displaySeriesOf(entry, []) });
  }
  return sections;
}

// An entry stays while the search text is part of its title, its series
// name, or the title of one of its series' books, case aside.
export function filterEntries(entries: LibraryEntry[], search: string): LibraryEntry[] {
  if (search === '') return entries;
  const wanted = search.toLowerCase();
  const has = (text: string) => text.toLowerCase().includes(wanted);
  return entries.filter((entry) =>
    entry.type === 'book' ? has(entry.book.title) : has(entry.series.name) || entry.series.books.some((book) => has(book.title)),
  );
}

// The server and local books of a section, series books included.
export function sectionCounts(entries: LibraryEntry[]): { server: number; local: number } {
  const books = entries.flatMap((entry) => (entry.type === 'book' ? [entry.book] : entry.series.books));
  const local = books.filter((book) => book.localBook).length;
  return { server: books.length - local, local };
}
