import { describe, expect, it } from 'vitest';

import type { ActChapter, ActProps } from '../commands/records/story';
import { changeLinks, keepLinksOfChapters, listedChapters, newLink, nextChapterOrder } from './storyPlan';

const link = (chapterInfoId: string, chapterId: string, actId = 1): ActChapter => ({
  chapterInfoId, chapterId, title: chapterId, chapterOrder: 1, actId, incidentId: null, plotPointId: null, summary: '', goal: '',
});

const acts: ActProps[] = [
  { id: 1, summary: '', chapters: [link('a', 'c1'), link('b', 'c1'), link('c', 'c2')] },
  { id: 2, summary: '', incidents: [{ incidentId: 'i1', title: 'I', summary: '', chapters: [link('d', 'c1', 2)] }] },
  { id: 3, summary: '', plotPoints: [{ plotPointId: 'p1', title: 'P', summary: '', chapters: [link('e', 'c2', 3)] }] },
];

describe('story plan state', () => {
  it('unlinking removes only the link that was deleted, even when the chapter is linked twice', () => {
    const after = changeLinks(acts, { act: 1 }, (links) => links.filter((l) => l.chapterInfoId !== 'a'));
    expect(after[0].chapters?.map((l) => l.chapterInfoId)).toEqual(['b', 'c']);
    expect(after[1]).toBe(acts[1]);
  });

  it('adds an incident or plot point link under its own element only', () => {
    const after = changeLinks(acts, { plotPointId: 'p1' }, (links) => [...links, newLink('n', { chapterId: 'c1', title: 'Un', chapterOrder: 1 }, { plotPointId: 'p1' })]);
    expect(after[2].plotPoints?.[0].chapters?.map((l) => [l.chapterInfoId, l.actId, l.plotPointId, l.incidentId])).toEqual([
      ['e', 3, null, null],
      ['n', 3, 'p1', '0'],
    ]);
    expect(after[0].chapters).toHaveLength(3);
  });

  it('links of a chapter that left the list go everywhere', () => {
    const after = keepLinksOfChapters(acts, [{ chapterId: 'c2', title: 'Deux', chapterOrder: 2 }]);
    expect(after[0].chapters?.map((l) => l.chapterInfoId)).toEqual(['c']);
    expect(after[1].incidents?.[0].chapters).toEqual([]);
    expect(after[2].plotPoints?.[0].chapters).toHaveLength(1);
  });

  it('lists chapters without the sheet by order and offers the next order', () => {
    const chapters = [
      { chapterId: 's', title: 'Livre', chapterOrder: -1 },
      { chapterId: 'b', title: 'B', chapterOrder: 3 },
      { chapterId: 'a', title: 'A', chapterOrder: 1 },
    ];
    expect(listedChapters(chapters).map((c) => c.chapterId)).toEqual(['a', 'b']);
    expect(nextChapterOrder(chapters)).toBe(4);
    expect(nextChapterOrder([chapters[0]])).toBe(0);
  });
});
