import { useEffect, useState } from 'react';

import { useBook } from '../book/BookContext';

// The component whose side panel a bar shows, or null. Forgotten as soon as
// no book is open, so the next book starts with its panels closed.
export function useBookPanel<T>() {
  const { book } = useBook();
  const [open, setOpen] = useState<T | null>(null);
  const hasBook = book !== null;
  useEffect(() => {
    if (!hasBook) setOpen(null);
  }, [hasBook]);
  return [open, setOpen] as const;
}
