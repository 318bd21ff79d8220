import { useBook } from '../book/BookContext';

// The left bar exists only while a book is open; its structure panel comes
// with the chapter list.
export function LeftBar() {
  const { book } = useBook();
  if (!book) return null;
  return <aside id="left-panel-container" data-guide="left-panel-container" className="w-14 shrink-0" />;
}
