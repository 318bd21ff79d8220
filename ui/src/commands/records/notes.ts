// Records of notes and note tags owned by a book or a series.

export type NoteOwnerType = 'book' | 'series';

export interface NoteDetail {
  id: string;
  title: string;
  content: string;
  tags: string[];
}

export type NoteListItem = NoteDetail & { [field: string]: unknown };

export interface NoteTagProps {
  id: string;
  name: string;
  color: string | null;
}

export interface NoteListResponse {
  enabled: boolean;
  notes: NoteListItem[];
  tags: NoteTagProps[];
}
