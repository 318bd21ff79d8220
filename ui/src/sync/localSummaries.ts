// The summaries of what this machine holds, from the back end; while it
// has no summaries command, the bare local books and series (their own
// rows only).
import { getBooks, getSeriesList } from '../commands';
import type { SyncedBookFull, SyncedSeries } from '../commands/records/sync';
import { getSyncedBooks, getSyncedSeries } from '../commands/sync';
import { newBookSummary } from '../home/newBook';
import { syncRoads } from './syncRoads';

export async function readLocalBookSummaries(): Promise<SyncedBookFull[]> {
  if (syncRoads.bookSummaries) return getSyncedBooks();
  return (await getBooks()).map((book) => ({ ...newBookSummary(book.bookId, book.title, book.subTitle), lastUpdate: 0 }));
}

export async function readLocalSeriesSummaries(): Promise<SyncedSeries[]> {
  if (syncRoads.seriesSummaries) return getSyncedSeries();
  return (await getSeriesList()).map((series) => ({
    id: series.id, name: series.name, description: series.description || null, lastUpdate: 0,
    books: [], characters: [], worlds: [], locations: [], spells: [], spellTags: [], notes: [], noteTags: [],
  }));
}
