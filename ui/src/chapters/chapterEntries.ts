// The chapter list's entries as the list shows them: the sheet apart, the
// chapters in order, and the number the add entry offers next.

export interface ChapterEntry {
  chapterId: string;
  title: string;
  // May be missing in an answer; counted as 0.
  chapterOrder?: number | null;
}

const orderOf = (entry: ChapterEntry) => (typeof entry.chapterOrder === 'number' ? entry.chapterOrder : 0);

// The sheet is the entry of negative order.
export const isSheet = (entry: ChapterEntry) => typeof entry.chapterOrder === 'number' && entry.chapterOrder < 0;

export function partitionEntries(entries: ChapterEntry[]): { sheets: ChapterEntry[]; chapters: ChapterEntry[] } {
  const byOrder = (a: ChapterEntry, b: ChapterEntry) => orderOf(a) - orderOf(b);
  return {
    sheets: entries.filter(isSheet).sort(byOrder),
    chapters: entries.filter((entry) => !isSheet(entry)).sort(byOrder),
  };
}

// One more than the highest order, never counting below 0: the first
// chapter gets 1 and the sheet's -1 never lowers it.
export const nextChapterNumber = (entries: ChapterEntry[]) => Math.max(0, ...entries.map(orderOf)) + 1;

// A load answer may list a chapter twice: the first one is kept.
export function withoutDuplicates<T extends ChapterEntry>(entries: T[]): T[] {
  const seen = new Set<string>();
  return entries.filter((entry) => {
    if (seen.has(entry.chapterId)) return false;
    seen.add(entry.chapterId);
    return true;
  });
}
