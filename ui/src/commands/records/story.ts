// Records of the five-act story plan.
import type { ChapterProps } from './chapters';

export interface NamedItem {
  id: string;
  name: string;
  [field: string]: unknown;
}

export interface ActProps {
  id: number;
  summary?: string | null;
  incidents?: NamedItem[] | null;
  plotPoints?: NamedItem[] | null;
  chapters?: unknown[] | null;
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

export interface UpdateStoryData {
  bookId: string;
  mainChapters: { chapterId: string; title: string; chapterOrder: number }[];
  acts: ActProps[];
}
