// The book's notes; empty until the note screens are built.
export function NoteEditor() {
  return <div className="h-full" />;
}
