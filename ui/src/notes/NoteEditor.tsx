// The notes panel of the editor's right bar: the narrow list with its tag
// chips, a short detail, the edit form and the tag manager.
import { useState } from 'react';

import { useBook } from '../book/BookContext';
import { DeleteNoteDialog, NoteHeader, NotesSpinner, NoteTagManagerView } from './NoteFrame';
import { NoteDetailView } from './NoteDetailView';
import { NoteEditView } from './NoteEditView';
import { NoteListView } from './NoteListView';
import { useNotes } from './useNotes';

export function NoteEditor() {
  const { book } = useBook();
  const data = useNotes(book?.bookId ?? '');
  const [askingDelete, setAskingDelete] = useState(false);
  if (data.isLoading) return <NotesSpinner small />;
  const selected = data.selectedNote;
  return (
    <div className="flex flex-col gap-3 p-3">
      <NoteHeader data={data} onDelete={() => setAskingDelete(true)} />
      {data.showTagManager ? (
        <NoteTagManagerView data={data} />
      ) : (
        <>
          {data.viewMode === 'list' && <NoteListView data={data} compact />}
          {data.viewMode === 'detail' && selected && <NoteDetailView data={data} note={selected} compact />}
          {data.viewMode === 'edit' && selected && <NoteEditView data={data} note={selected} />}
        </>
      )}
      {askingDelete && <DeleteNoteDialog data={data} onClose={() => setAskingDelete(false)} />}
    </div>
  );
}
