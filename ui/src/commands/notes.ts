// Typed operations of the note and note tag commands.
import { invokeCommand } from './invokeCommand';
import type { NoteOwnerType } from './records/notes';

// A book outside any series sends its series as null, never leaves it out.
export const getNoteList = (bookId: string, seriesId?: string | null) =>
  invokeCommand('get_note_list', { data: { bookId, seriesId: seriesId ?? null } });
export const getNoteDetail = (noteId: string) => invokeCommand('get_note_detail', { data: { noteId } });
export const createNote = (ownerType: NoteOwnerType, ownerId: string, title: string, content: string, tags: string[]) =>
  invokeCommand('create_note', { data: { ownerType, ownerId, title, content, tags } });
export const updateNote = (noteId: string, title: string, content: string, tags: string[]) =>
  invokeCommand('update_note', { data: { noteId, title, content, tags } });
export const moveNote = (noteId: string, ownerType: NoteOwnerType, ownerId: string) =>
  invokeCommand('move_note', { data: { noteId, ownerType, ownerId } });
export const deleteNote = (noteId: string, bookId: string, deletedAt: number) =>
  invokeCommand('delete_note', { data: { noteId, bookId, deletedAt } });
export const createNoteTag = (ownerType: NoteOwnerType, ownerId: string, name: string, color?: string | null) =>
  invokeCommand('create_note_tag', { data: { ownerType, ownerId, name, color } });
export const updateNoteTag = (tagId: string, name: string, color?: string | null) =>
  invokeCommand('update_note_tag', { data: { tagId, name, color } });
export const deleteNoteTag = (tagId: string, ownerType: NoteOwnerType, ownerId: string, deletedAt: number) =>
  invokeCommand('delete_note_tag', { data: { tagId, ownerType, ownerId, deletedAt } });
