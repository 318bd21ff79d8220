// Typed operations of the note and note tag commands.
import { invokePlannedCommand } from './invokeCommand';
import type { NoteDetail, NoteListResponse, NoteOwnerType, NoteTagProps } from './records/notes';

// A book outside any series sends its series as null, never leaves it out.
export const getNoteList = (bookId: string, seriesId?: string | null) =>
  invokePlannedCommand<NoteListResponse>('get_note_list', { data: { bookId, seriesId: seriesId ?? null } });
export const getNoteDetail = (noteId: string) => invokePlannedCommand<NoteDetail>('get_note_detail', { data: { noteId } });
export const createNote = (ownerType: NoteOwnerType, ownerId: string, title: string, content: string, tags: string[]) =>
  invokePlannedCommand<string>('create_note', { data: { ownerType, ownerId, title, content, tags } });
export const updateNote = (noteId: string, title: string, content: string, tags: string[]) =>
  invokePlannedCommand<boolean>('update_note', { data: { noteId, title, content, tags } });
export const moveNote = (noteId: string, ownerType: NoteOwnerType, ownerId: string) =>
  invokePlannedCommand<boolean>('move_note', { data: { noteId, ownerType, ownerId } });
export const deleteNote = (noteId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('delete_note', { data: { noteId, bookId, deletedAt } });
export const createNoteTag = (ownerType: NoteOwnerType, ownerId: string, name: string, color?: string | null) =>
  invokePlannedCommand<NoteTagProps>('create_note_tag', { data: { ownerType, ownerId, name, color } });
export const updateNoteTag = (tagId: string, name: string, color?: string | null) =>
  invokePlannedCommand<boolean>('update_note_tag', { data: { tagId, name, color } });
export const deleteNoteTag = (tagId: string, ownerType: NoteOwnerType, ownerId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('delete_note_tag', { data: { tagId, ownerType, ownerId, deletedAt } });
