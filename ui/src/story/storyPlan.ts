// The story page's state and the pure changes its actions make to it.
import type { ActChapter, ActProps, IssueProps, StoryChapter } from '../commands/records/story';

export interface StoryPlan {
  acts: ActProps[];
  mainChapters: StoryChapter[];
  issues: IssueProps[];
}

export const emptyPlan: StoryPlan = { acts: [], mainChapters: [], issues: [] };

// Where a link stands: under an act (1, 4, 5), an incident or a plot point.
export type LinkPlace = { act: number } | { incidentId: string } | { plotPointId: string };

// Applies `change` to the links of one place.
export function changeLinks(acts: ActProps[], place: LinkPlace, change: (links: ActChapter[]) => ActChapter[]): ActProps[] {
  return acts.map((act) => {
    if ('act' in place) return act.id === place.act ? { ...act, chapters: change(act.chapters ?? []) } : act;
    if ('incidentId' in place && act.incidents) {
      return {
        ...act,
        incidents: act.incidents.map((i) => (i.incidentId === place.incidentId ? { ...i, chapters: change(i.chapters ?? []) } : i)),
      };
    }
    if ('plotPointId' in place && act.plotPoints) {
      return {
        ...act,
        plotPoints: act.plotPoints.map((p) =>
          p.plotPointId === place.plotPointId ? { ...p, chapters: change(p.chapters ?? []) } : p,
        ),
      };
    }
    return act;
  });
}

// Links whose chapter left the book's list go with it, everywhere.
export function keepLinksOfChapters(acts: ActProps[], chapters: StoryChapter[]): ActProps[] {
  const ids = new Set(chapters.map((c) => c.chapterId));
  const keep = (links: ActChapter[] | null | undefined) => (links ? links.filter((l) => ids.has(l.chapterId)) : links);
  return acts.map((act) => ({
    ...act,
    chapters: keep(act.chapters),
    incidents: act.incidents ? act.incidents.map((i) => ({ ...i, chapters: keep(i.chapters) })) : act.incidents,
    plotPoints: act.plotPoints ? act.plotPoints.map((p) => ({ ...p, chapters: keep(p.chapters) })) : act.plotPoints,
  }));
}

// The new link entry after a successful link.
export function newLink(chapterInfoId: string, chapter: StoryChapter, place: LinkPlace): ActChapter {
  return {
    chapterInfoId,
    chapterId: chapter.chapterId,
    title: chapter.title,
    chapterOrder: chapter.chapterOrder ?? 0,
    actId: 'act' in place ? place.act : 'incidentId' in place ? 2 : 3,
    incidentId: 'incidentId' in place ? place.incidentId : '0',
    plotPointId: 'plotPointId' in place ? place.plotPointId : '0',
    summary: '',
    goal: '',
  };
}

// The chapters the chapters card lists: not the sheet, by order.
export function listedChapters(chapters: StoryChapter[]): StoryChapter[] {
  return chapters.filter((c) => c.chapterOrder !== -1).sort((a, b) => (a.chapterOrder ?? 0) - (b.chapterOrder ?? 0));
}

export function nextChapterOrder(chapters: StoryChapter[]): number {
  const listed = listedChapters(chapters);
  return listed.length === 0 ? 0 : (listed[listed.length - 1].chapterOrder ?? 0) + 1;
}
