// Records of the five-act story plan.
import type { ChapterProps } from './chapters';

// One chapter link of the plan (a chapter tied to an act, an incident or a
// plot point) with its own summary and goal.
export interface ActChapter {
  chapterInfoId: string;
  chapterId: string;
  title: string;
  chapterOrder: number;
  actId: number;
  incidentId?: string | null;
  plotPointId?: string | null;
  summary: string;
  goal: string;
}

export interface IncidentProps {
  incidentId: string;
  title: string;
  summary: string;
  chapters?: ActChapter[] | null;
}

export interface PlotPointProps {
  plotPointId: string;
  title: string;
  summary: string;
  linkedIncidentId?: string | null;
  chapters?: ActChapter[] | null;
}

export interface ActProps {
  id: number;
  summary?: string | null;
  incidents?: IncidentProps[] | null;
  plotPoints?: PlotPointProps[] | null;
  chapters?: ActChapter[] | null;
}

export interface IssueProps {
  id: string;
  name: string;
}

export interface BookStory {
  acts: ActProps[];
  mainChapter: ChapterProps[];
  issues: IssueProps[];
}

// A book chapter as the story page edits it: title and place only.
export interface StoryChapter {
  chapterId: string;
  title: string;
  chapterOrder: number;
  [field: string]: unknown;
}

export interface UpdateStoryData {
  bookId: string;
  acts: ActProps[];
  mainChapters: StoryChapter[];
  // The issues' names as edited on the page; stored too.
  issues?: IssueProps[];
}
