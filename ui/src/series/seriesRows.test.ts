import { describe, expect, it } from 'vitest';

import type { SeriesBookProps } from '../commands/records/books';
import { withRowAdded, withRowMoved, withRowRemoved } from './seriesRows';

const rows = (...ids: string[]): SeriesBookProps[] => ids.map((bookId, index) => ({ bookId, title: bookId, order: index + 1, coverImage: null }));
const shape = (list: SeriesBookProps[]) => list.map((row) => `${row.order}:${row.bookId}`);

describe('series renumbering', () => {
  it.each([
    { name: 'adding appends at the next number', change: () => withRowAdded(rows('a', 'b'), 'c', 'c'), expected: ['1:a', '2:b', '3:c'] },
    { name: 'removing the second of three moves the third up', change: () => withRowRemoved(rows('a', 'b', 'c'), 'b'), expected: ['1:a', '2:c'] },
    { name: 'removing the only book leaves none', change: () => withRowRemoved(rows('a'), 'a'), expected: [] },
    { name: 'moving the last up swaps it with the one above', change: () => withRowMoved(rows('a', 'b', 'c'), 'c', -1), expected: ['1:a', '2:c', '3:b'] },
    { name: 'moving the first down', change: () => withRowMoved(rows('a', 'b', 'c'), 'a', 1), expected: ['1:b', '2:a', '3:c'] },
    { name: 'the first cannot move up', change: () => withRowMoved(rows('a', 'b'), 'a', -1), expected: ['1:a', '2:b'] },
    { name: 'the last cannot move down', change: () => withRowMoved(rows('a', 'b'), 'b', 1), expected: ['1:a', '2:b'] },
  ])('$name', ({ change, expected }) => expect(shape(change())).toEqual(expected));

  it('numbers rows by their order, not their place in the list', () => {
    const shuffled = [{ bookId: 'b', title: 'b', order: 2, coverImage: null }, { bookId: 'a', title: 'a', order: 1, coverImage: null }];
    expect(shape(withRowRemoved(shuffled, 'zzz'))).toEqual(['1:a', '2:b']);
  });
});
