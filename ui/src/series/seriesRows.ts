// The ordered books of a series as its books page keeps them.
import type { SeriesBookProps } from '../commands/records/books';

export const renumbered = (rows: SeriesBookProps[]) => rows.map((row, index) => ({ ...row, order: index + 1 }));

export const sortedRows = (rows: SeriesBookProps[]) => [...rows].sort((a, b) => a.order - b.order);

export function withRowAdded(rows: SeriesBookProps[], bookId: string, title: string): SeriesBookProps[] {
  return [...rows, { bookId, title, order: rows.length + 1, coverImage: null }];
}

// The remaining rows keep their order and are numbered 1..n again.
export function withRowRemoved(rows: SeriesBookProps[], bookId: string): SeriesBookProps[] {
  return renumbered(sortedRows(rows).filter((row) => row.bookId !== bookId));
}

// The row swapped with its neighbour above (-1) or below (+1); the rows
// unchanged when there is no neighbour.
export function withRowMoved(rows: SeriesBookProps[], bookId: string, by: -1 | 1): SeriesBookProps[] {
  const sorted = sortedRows(rows);
  const index = sorted.findIndex((row) => row.bookId === bookId);
  const other = index + by;
  if (index < 0 || other < 0 || other >= sorted.length) return sorted;
  [sorted[index], sorted[other]] = [sorted[other], sorted[index]];
  return renumbered(sorted);
}
