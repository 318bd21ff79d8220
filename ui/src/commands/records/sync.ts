// Synchronisation summaries and deletion tombstones.

export type { TombstoneRecord } from '../generated/commandTable';

// A summary of one record: its id and last update, with the display name
// where the record has one (the records of the back end's summaries, and
// of the server's of the same shape).
export interface SyncedItem {
  id: string;
  lastUpdate: number;
  name?: string;
}

// A record known by its time alone (the guidelines, the tool switches).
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

export type { SyncedSeries } from '../generated/commandTable';

export interface TombstoneInput {
  table_name: string;
  entity_id: string;
  deleted_at: number;
  book_id?: string | null;
}

export interface SeriesSyncUploadPayload {
  type: string;
  bookElementId: string;
  field: string;
  value: unknown;
}

export interface SeriesSyncUploadResult {
  success: boolean;
  updatedCount: number;
}
