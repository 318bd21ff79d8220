// Synchronisation summaries and deletion tombstones.

export type { TombstoneInput, TombstoneRecord } from '../generated/commandTable';

// A summary of one record: its id and last update (and, as the back end
// writes it, its display name and its children's summaries).
export interface SyncedItem {
  id: string;
  lastUpdate: number;
}

// A book's singleton record (guideline, AI guideline, tool switches).
export interface SyncedStamp {
  lastUpdate: number;
}

export interface SyncedBookFull {
  id: string;
  title: string;
  subTitle: string | null;
  seriesId?: string | null;
  lastUpdate: number;
  chapters: SyncedItem[];
  characters: SyncedItem[];
  locations: SyncedItem[];
  worlds: SyncedItem[];
  incidents: SyncedItem[];
  plotPoints: SyncedItem[];
  issues: SyncedItem[];
  actSummaries: SyncedItem[];
  guideLine: SyncedStamp | null;
  aiGuideLine: SyncedStamp | null;
  bookTools: SyncedStamp | null;
  spells: SyncedItem[];
  spellTags: SyncedItem[];
  notes: SyncedItem[];
  noteTags: SyncedItem[];
}

export interface SyncedSeries {
  id: string;
  name: string;
  description?: string | null;
  lastUpdate: number;
  books?: unknown[];
  characters?: unknown[];
  worlds?: unknown[];
  locations?: unknown[];
  spells?: unknown[];
  spellTags?: unknown[];
  notes?: unknown[];
  noteTags?: unknown[];
}
