// Synchronisation summaries and deletion tombstones.

export type { TombstoneRecord } from '../generated/commandTable';

// A summary of one record: its id and last update, with the display name
// where the record has one.
export interface SyncedItem {
  id: string;
  lastUpdate: number;
  [field: string]: unknown;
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
  guideLine: SyncedItem | null;
  aiGuideLine: SyncedItem | null;
  bookTools: SyncedItem | null;
  spells: SyncedItem[];
  spellTags: SyncedItem[];
  notes: SyncedItem[];
  noteTags: SyncedItem[];
}

export interface SyncedSeries {
  id: string;
  name: string;
  lastUpdate: number;
  [field: string]: unknown;
}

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
