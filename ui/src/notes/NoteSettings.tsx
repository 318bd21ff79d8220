// The notes page of the book settings: the list with its tag selector, a
// note's detail in a title card, the edit form and the tag manager.
import { useState } from 'react';

import { useBook } from '../book/BookContext';
import { DeleteNoteDialog, NoteHeader, NotesSpinner, NoteTagManagerView } from './NoteFrame';
import { NoteDetailView } from './NoteDetailView';
import { NoteEditView } from './NoteEditView';
import { NoteListView } from './NoteListView';
import { useNotes } from './useNotes';

// `enabled`: the book's notes switch as the settings page holds it.
export function NoteSettings({ enabled }: { enabled?: boolean }) {
  const { book } = useBook();
  const data = useNotes(book?.bookId ?? '');
  const [askingDelete, setAskingDelete] = useState(false);
  if (data.isLoading) return <NotesSpinner />;
  const selected = data.selectedNote;
  return (
    <div className="flex flex-col gap-4">
      <NoteHeader data={data} onDelete={() => setAskingDelete(true)} />
      {data.showTagManager ? (
        <NoteTagManagerView data={data} />
      ) : (
        <>
          {data.viewMode === 'list' && (enabled ?? data.toolEnabled) && <NoteListView data={data} />}
          {data.viewMode === 'detail' && selected && <NoteDetailView data={data} note={selected} />}
          {data.viewMode === 'edit' && selected && <NoteEditView data={data} note={selected} />}
        </>
      )}
      {askingDelete && <DeleteNoteDialog data={data} onClose={() => setAskingDelete(false)} />}
    </div>
  );
}
