// The notes of the open book and of its series for the note screens: the
// list and its tags, the selected note and its view, and every change made
// on the book's channel (the local back end or the web service). Notes are
// not queued for a synchronised local copy: the synchronisation brings them.
import { useCallback, useEffect, useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useBook } from '../book/BookContext';
import { useBookChannel } from '../book/useBookChannel';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import type { Tag } from '../story-bible/tagPalette';
import {
  emptyNote, ownerFields, ownerOf, refused, selectedOf, tagsOfNote,
  type ListNote, type NoteViewMode, type Scope, type SelectedNote,
} from './noteModel';

const noTools = { characters: false, worlds: false, locations: false, spells: false, notes: false };
const nothingQueued = () => null;
const nowInSeconds = () => Math.floor(Date.now() / 1000);

export function useNotes(bookId: string) {
  const t = useTranslations();
  const alerts = useAlerts();
  const { book, setBook } = useBook();
  const channel = useBookChannel();
  const seriesId = typeof book?.seriesId === 'string' && book.seriesId !== '' ? book.seriesId : null;
  const canChooseScope = seriesId !== null;

  const [notes, setNotes] = useState<ListNote[]>([]);
  const [tags, setTags] = useState<Tag[]>([]);
  const [selectedNote, setSelectedNote] = useState<SelectedNote | null>(null);
  const [toolEnabled, setToolEnabled] = useState<boolean>(book?.tools?.notes ?? false);
  const [isLoading, setIsLoading] = useState(true);
  const [newNoteScope, setNewNoteScope] = useState<Scope>('book');
  const [showTagManager, setShowTagManager] = useState(false);
  const [viewMode, setViewMode] = useState<NoteViewMode>('list');
  const [noteBackup, setNoteBackup] = useState<SelectedNote | null>(null);
  const selectedRef = useRef(selectedNote);
  selectedRef.current = selectedNote;

  // A failure's message, else the general text unless `quiet`.
  const showFailure = useCallback(
    (failure: unknown, quiet = false) => {
      const message = messageOf(failure);
      if (message) alerts.errorMessage(message);
      else if (!quiet) alerts.errorMessage(t('common.unknownError'));
    },
    [alerts, t],
  );

  const owner = () => ownerOf(newNoteScope, bookId, seriesId);

  useEffect(() => {
    if (!bookId || !channel.ready) return;
    let current = true;
    setIsLoading(true);
    channel
      .readOrThrow({
        command: 'get_note_list',
        args: { data: { bookId, seriesId } },
        server: { method: 'GET', path: 'note/list', query: seriesId ? { bookid: bookId, seriesid: seriesId } : { bookid: bookId } },
      })
      .then((answer) => {
        if (!current || !answer) return;
        setNotes((answer.notes ?? []) as ListNote[]);
        setTags((answer.tags ?? []) as Tag[]);
        setToolEnabled(Boolean(answer.enabled));
        setBook((open) => open && { ...open, tools: { ...noTools, ...open.tools, notes: Boolean(answer.enabled) } });
      })
      .catch((failure: unknown) => current && showFailure(failure))
      .finally(() => current && setIsLoading(false));
    return () => {
      current = false;
    };
    // The channel changes with the offline state and the session, which reload too.
  }, [bookId, seriesId, channel, setBook, showFailure]);

  const selectNote = useCallback(
    async (note: ListNote) => {
      setSelectedNote(selectedOf(note));
      try {
        const detail = await channel.readOrThrow({
          command: 'get_note_detail',
          args: { data: { noteId: note.id } },
          server: { method: 'GET', path: 'note/detail', query: { noteid: note.id } },
        });
        if (!detail) return;
        setSelectedNote((current) =>
          current && current.id === note.id ? { ...current, content: detail.content ?? '', tags: detail.tags ?? [] } : current,
        );
      } catch (failure) {
        showFailure(failure, true);
      }
    },
    [channel, showFailure],
  );

  const addNewNote = () => {
    setSelectedNote(emptyNote);
    setNewNoteScope('book');
    setViewMode('edit');
    setNoteBackup(null);
  };

  const updateNoteField = (field: 'title' | 'content' | 'tags', value: string | string[]) =>
    setSelectedNote((current) => current && { ...current, [field]: value });

  const saveNote = async (): Promise<boolean> => {
    const note = selectedRef.current;
    if (!note) return false;
    if (note.title === '') {
      alerts.errorMessage(t('noteComponent.errorTitleRequired'));
      return false;
    }
    try {
      if (note.id === null) {
        const { ownerType, ownerId } = owner();
        const data = { ownerType, ownerId, title: note.title, content: note.content, tags: note.tags };
        const written = await channel.writeOrThrow({
          command: 'create_note', data, server: { method: 'POST', path: 'note/add', body: data }, queued: nothingQueued,
        });
        const id = written.answer;
        if (typeof id !== 'string' || id === '') {
          alerts.errorMessage(t('noteComponent.errorAddNote'));
          return false;
        }
        setNotes((all) => [
          ...all,
          { id, title: note.title, content: note.content, tags: tagsOfNote(note.tags, tags), ...ownerFields(ownerType, ownerId) },
        ]);
        setSelectedNote(null);
        return true;
      }
      const id = note.id;
      const data = { noteId: id, title: note.title, content: note.content, tags: note.tags };
      const written = await channel.writeOrThrow({
        command: 'update_note',
        data,
        server: { method: 'PUT', path: 'note/update', body: { id, title: note.title, content: note.content, tags: note.tags } },
        queued: nothingQueued,
      });
      if (refused(written.answer)) {
        alerts.errorMessage(t('noteComponent.errorUpdateNote'));
        return false;
      }
      setNotes((all) =>
        all.map((item) =>
          item.id === id ? { ...item, title: note.title, content: note.content, tags: tagsOfNote(note.tags, tags) } : item,
        ),
      );
      setSelectedNote(note);
      alerts.successMessage(t('noteComponent.successUpdate'));
      return true;
    } catch (failure) {
      showFailure(failure);
      return false;
    }
  };

  const moveNote = async (noteId: string, target: Scope): Promise<boolean> => {
    const ownerId = target === 'series' ? seriesId : bookId;
    if (!ownerId) return false;
    try {
      const data = { noteId, ownerType: target, ownerId };
      const written = await channel.writeOrThrow({
        command: 'move_note', data, server: { method: 'PATCH', path: 'note/move', body: data }, queued: nothingQueued,
      });
      if (refused(written.answer)) {
        alerts.errorMessage(t('noteComponent.errorMoveNote'));
        return false;
      }
      const fields = ownerFields(target, ownerId);
      setNotes((all) => all.map((item) => (item.id === noteId ? { ...item, ...fields } : item)));
      setSelectedNote((current) => (current && current.id === noteId ? { ...current, ...fields } : current));
      return true;
    } catch (failure) {
      showFailure(failure);
      return false;
    }
  };

  const deleteNote = async (noteId: string) => {
    try {
      const data = { noteId, bookId, deletedAt: nowInSeconds() };
      const written = await channel.writeOrThrow({
        command: 'delete_note', data, server: { method: 'DELETE', path: 'note/delete', body: data }, queued: nothingQueued,
      });
      if (refused(written.answer)) {
        alerts.errorMessage(t('noteComponent.errorDeleteNote'));
        return;
      }
      setNotes((all) => all.filter((item) => item.id !== noteId));
      setSelectedNote(null);
    } catch (failure) {
      showFailure(failure);
    }
  };

  const createTag = async (name: string, color: string): Promise<Tag | undefined> => {
    try {
      const data = { ...owner(), name, color };
      const written = await channel.writeOrThrow({
        command: 'create_note_tag', data, server: { method: 'POST', path: 'note/tag/add', body: data }, queued: nothingQueued,
      });
      const tag = written.answer as Tag | null;
      if (!tag || typeof tag.id !== 'string') return undefined;
      setTags((all) => [...all, tag]);
      return tag;
    } catch (failure) {
      showFailure(failure, true);
      return undefined;
    }
  };

  const updateTag = async (tagId: string, name: string, color: string): Promise<boolean> => {
    try {
      const data = { tagId, name, color };
      const written = await channel.writeOrThrow({
        command: 'update_note_tag', data, server: { method: 'PUT', path: 'note/tag/update', body: data }, queued: nothingQueued,
      });
      if (refused(written.answer)) return false;
      setTags((all) => all.map((tag) => (tag.id === tagId ? { id: tagId, name, color } : tag)));
      return true;
    } catch (failure) {
      showFailure(failure, true);
      return false;
    }
  };

  // The back end strips the tag from the notes of the tag's own owner; the
  // list rows keep their chips until the next load.
  const deleteTag = async (tagId: string): Promise<boolean> => {
    try {
      const data = { tagId, ...owner(), deletedAt: nowInSeconds() };
      const written = await channel.writeOrThrow({
        command: 'delete_note_tag', data, server: { method: 'DELETE', path: 'note/tag/delete', body: data }, queued: nothingQueued,
      });
      if (refused(written.answer)) return false;
      setTags((all) => all.filter((tag) => tag.id !== tagId));
      return true;
    } catch (failure) {
      showFailure(failure, true);
      return false;
    }
  };

  const enterDetailMode = async (note: ListNote) => {
    await selectNote(note);
    setViewMode('detail');
    setNoteBackup(null);
  };

  const enterEditMode = () => {
    setNoteBackup(selectedRef.current);
    setViewMode('edit');
  };

  const exitEditMode = async (save: boolean) => {
    if (save) {
      if (!(await saveNote())) return;
      setViewMode(noteBackup ? 'detail' : 'list');
    } else if (noteBackup) {
      setSelectedNote(noteBackup);
      setViewMode('detail');
    } else {
      setSelectedNote(null);
      setViewMode('list');
    }
    setNoteBackup(null);
  };

  const backToList = () => {
    setSelectedNote(null);
    setNoteBackup(null);
    setViewMode('list');
  };

  return {
    notes, tags, selectedNote, toolEnabled, isLoading, canChooseScope, newNoteScope, showTagManager, viewMode, noteBackup,
    selectNote, addNewNote, saveNote, deleteNote, updateNoteField, setNewNoteScope, moveNote, setSelectedNote,
    setShowTagManager, enterDetailMode, enterEditMode, exitEditMode, backToList, createTag, updateTag, deleteTag,
  };
}

export type NotesData = ReturnType<typeof useNotes>;
