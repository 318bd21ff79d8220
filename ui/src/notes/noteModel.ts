// The notes as the note screens hold them, and the pure rules of the page:
// the owner a new note or tag gets, the list's filter, the tags a note shows.
import type { Tag } from '../story-bible/tagPalette';

export type Scope = 'book' | 'series';
export type NoteViewMode = 'list' | 'detail' | 'edit';

// A note of the list: its content a preview until it was saved here.
export interface ListNote {
  id: string;
  title: string;
  content: string;
  tags: Tag[];
  bookId: string | null;
  seriesId: string | null;
}

// The note being read or edited: its tags as ids; no id before its creation.
export interface SelectedNote {
  id: string | null;
  title: string;
  content: string;
  tags: string[];
  bookId: string | null;
  seriesId: string | null;
}

export const emptyNote: SelectedNote = { id: null, title: '', content: '', tags: [], bookId: null, seriesId: null };

export const selectedOf = (note: ListNote): SelectedNote => ({ ...note, tags: note.tags.map((tag) => tag.id) });

// The owner of a new note and of a created or deleted tag: the chosen scope
// when the book is in a series, else the book.
export function ownerOf(scope: Scope, bookId: string, seriesId: string | null): { ownerType: Scope; ownerId: string } {
  return seriesId && scope === 'series' ? { ownerType: 'series', ownerId: seriesId } : { ownerType: 'book', ownerId: bookId };
}

// The owner fields of a note that now belongs to `ownerType`.
export const ownerFields = (ownerType: Scope, ownerId: string) =>
  ownerType === 'book' ? { bookId: ownerId, seriesId: null } : { bookId: null, seriesId: ownerId };

// The tags of `tags` the note carries, in the order of `tags`.
export const tagsOfNote = (ids: string[], tags: Tag[]) => tags.filter((tag) => ids.includes(tag.id));

export const ALL_TAGS = 'all';

// The notes whose title holds the search text (any case) and, unless the
// filter is "all", that carry the chosen tag.
export function filterNotes(notes: ListNote[], search: string, tagFilter: string): ListNote[] {
  const wanted = search.toLowerCase();
  return notes.filter(
    (note) =>
      note.title.toLowerCase().includes(wanted) &&
      (tagFilter === ALL_TAGS || note.tags.some((tag) => tag.id === tagFilter)),
  );
}

// A negative answer of a write: false, the empty text or nothing.
export const refused = (answer: unknown) => answer === false || answer === '' || answer === null || answer === undefined;
