import { describe, expect, it } from 'vitest';

import { nextChapterNumber, partitionEntries, withoutDuplicates, type ChapterEntry } from './chapterEntries';

const entry = (chapterId: string, chapterOrder?: number | null): ChapterEntry => ({ chapterId, title: chapterId, chapterOrder });

describe('the next chapter number', () => {
  it.each([
    ['an empty book', [], 1],
    ['chapters 1, 2 and 5', [entry('a', 1), entry('b', 2), entry('c', 5)], 6],
    ['only the sheet', [entry('s', -1)], 1],
    ['a chapter without order', [entry('a', null)], 1],
    ['the sheet and chapter 0', [entry('s', -1), entry('z', 0)], 1],
  ])('%s gives %s', (_case, entries, expected) => {
    expect(nextChapterNumber(entries as ChapterEntry[])).toBe(expected);
  });
});

describe('the sections of the list', () => {
  it('puts negative orders in the sheet section and sorts a missing order as 0', () => {
    const { sheets, chapters } = partitionEntries([entry('c', 3), entry('s', -1), entry('m'), entry('z', 0), entry('a', 1)]);
    expect(sheets.map((e) => e.chapterId)).toEqual(['s']);
    expect(chapters.map((e) => e.chapterId)).toEqual(['m', 'z', 'a', 'c']);
  });

  it('keeps the first of two entries of one chapter', () => {
    const first = { ...entry('a', 1), title: 'first' };
    expect(withoutDuplicates([first, { ...entry('a', 2), title: 'second' }, entry('b', 2)])).toEqual([first, entry('b', 2)]);
  });
});
