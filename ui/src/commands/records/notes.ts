// Records of notes and note tags owned by a book or a series.
export type { NoteListItem, NoteListResponse, NoteProps, NoteTagProps } from '../generated/commandTable';

export type NoteOwnerType = 'book' | 'series';
