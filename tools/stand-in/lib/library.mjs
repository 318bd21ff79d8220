// The books and series each account keeps on the service, with their
// guidelines, tool switches and covers, as the service would store them.
import { randomUUID } from 'node:crypto';

export const GUIDELINE_KEYS = ['tone', 'atmosphere', 'writingStyle', 'themes', 'symbolism', 'motifs', 'narrativeVoice', 'pacing', 'intendedAudience', 'keyMessages'];
export const TOOL_NAMES = ['characters', 'worlds', 'locations', 'spells', 'notes'];

const seconds = () => Math.floor(Date.now() / 1000);
const text = (value) => (typeof value === 'string' ? value : '');

export class Library {
  #shelves = new Map(); // user id -> { books, series, imports }

  shelfOf(userId) {
    let shelf = this.#shelves.get(userId);
    if (!shelf) {
      shelf = { books: new Map(), series: new Map(), imports: new Map() };
      this.#shelves.set(userId, shelf);
    }
    return shelf;
  }

  // A book from a test's or a request's description; unknown keys are kept.
  putBook(userId, entry) {
    const book = {
      bookId: entry.bookId ?? randomUUID(),
      title: text(entry.title),
      subTitle: text(entry.subTitle),
      summary: text(entry.summary),
      publicationDate: text(entry.publicationDate),
      desiredWordCount: Number.isInteger(entry.desiredWordCount) ? entry.desiredWordCount : 0,
      totalWordCount: Number.isInteger(entry.totalWordCount) ? entry.totalWordCount : 0,
      coverImage: text(entry.coverImage),
      isPublished: entry.isPublished === true,
      sorvaneEnabled: entry.sorvaneEnabled !== false,
      tools: Object.fromEntries(TOOL_NAMES.map((name) => [name, entry.tools?.[name] === true])),
      guideLine: entry.guideLine ?? null,
      chapters: entry.chapters ?? [],
      lastUpdate: entry.lastUpdate ?? seconds(),
    };
    this.shelfOf(userId).books.set(book.bookId, book);
    return book;
  }

  putSeries(userId, entry) {
    const series = {
      id: entry.id ?? randomUUID(),
      name: text(entry.name),
      description: text(entry.description),
      coverImage: entry.coverImage ?? null,
      bookIds: Array.isArray(entry.bookIds) ? entry.bookIds.filter((id) => typeof id === 'string') : [],
      lastUpdate: entry.lastUpdate ?? seconds(),
    };
    this.shelfOf(userId).series.set(series.id, series);
    return series;
  }

  // The series that lists a book, the last one listing it when several do.
  seriesOfBook(userId, bookId) {
    let found = null;
    for (const series of this.shelfOf(userId).series.values()) if (series.bookIds.includes(bookId)) found = series;
    return found;
  }

  // What a test reads back: everything as stored.
  snapshot(userId) {
    const shelf = this.shelfOf(userId);
    return { books: [...shelf.books.values()], series: [...shelf.series.values()] };
  }
}

export const touch = (record) => {
  record.lastUpdate = seconds();
};

// One book as the list and basic-information calls answer it.
export function bookProps(library, userId, book) {
  return {
    bookId: book.bookId,
    title: book.title,
    subTitle: book.subTitle,
    summary: book.summary,
    serie: 0,
    seriesId: library.seriesOfBook(userId, book.bookId)?.id ?? null,
    publicationDate: book.publicationDate,
    desiredWordCount: book.desiredWordCount,
    totalWordCount: book.totalWordCount,
    coverImage: book.coverImage,
    isPublished: book.isPublished,
    sorvaneEnabled: book.sorvaneEnabled,
    tools: { ...book.tools },
  };
}

// The synchronisation summary of a book: its own id and time, no records yet.
export function bookSummary(library, userId, book) {
  const lists = ['chapters', 'characters', 'locations', 'worlds', 'incidents', 'plotPoints', 'issues', 'actSummaries', 'spells', 'spellTags', 'notes', 'noteTags'];
  return {
    id: book.bookId,
    title: book.title,
    subTitle: book.subTitle,
    seriesId: library.seriesOfBook(userId, book.bookId)?.id ?? null,
    lastUpdate: book.lastUpdate,
    ...Object.fromEntries(lists.map((list) => [list, []])),
    guideLine: null,
    aiGuideLine: null,
    bookTools: null,
  };
}
