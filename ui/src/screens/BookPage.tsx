import { useBook } from '../book/BookContext';

// The book route; its chapters and introduction come with the chapter screens.
export function BookPage() {
  const { book } = useBook();
  return <section className="flex h-full items-center justify-center font-display text-2xl">{book?.title ?? ''}</section>;
}
