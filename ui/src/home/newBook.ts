// The rules and records of a new book or series made from the home screen.
import type { SyncedBookFull } from '../commands/records/sync';

export type BookTitleProblem = 'titleMissing' | 'titleTooShort' | 'titleTooLong';
export type SeriesNameProblem = 'nameMissing' | 'nameTooShort' | 'nameTooLong';

// The title as typed, not trimmed, counted in UTF-16 code units.
export function bookTitleProblem(title: string): BookTitleProblem | null {
  if (title.length === 0) return 'titleMissing';
  if (title.length < 2) return 'titleTooShort';
  if (title.length > 50) return 'titleTooLong';
  return null;
}

export function seriesNameProblem(name: string): SeriesNameProblem | null {
  if (name.length === 0) return 'nameMissing';
  if (name.length < 2) return 'nameTooShort';
  if (name.length > 100) return 'nameTooLong';
  return null;
}

// The summary a new book adds to the synchronisation lists; its time is in
// seconds with the milliseconds kept as a fraction.
export function newBookSummary(id: string, title: string, subTitle: string | null, now = Date.now()): SyncedBookFull {
  return {
    id,
    title,
    subTitle,
    seriesId: null,
    lastUpdate: now / 1000,
    chapters: [],
    characters: [],
    locations: [],
    worlds: [],
    incidents: [],
    plotPoints: [],
    issues: [],
    actSummaries: [],
    spells: [],
    spellTags: [],
    notes: [],
    noteTags: [],
    guideLine: null,
    aiGuideLine: null,
    bookTools: null,
  };
}

// The deletion time the server and the local tombstone both carry.
export const deletionTime = (now = Date.now()) => Math.floor(now / 1000);
