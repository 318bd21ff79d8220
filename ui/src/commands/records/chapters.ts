// Records of chapters and their versioned content.

export type { AddChapterData, ChapterContent, ChapterProps, SaveChapterContentData } from '../generated/commandTable';
// The editor's JSON document.
export type EditorDocument = unknown;

export interface AddChapterInfoData {
  bookId: string;
  chapterId: string;
  actId: number;
  plotId?: string | null;
  incidentId?: string | null;
  chapterInfoId?: string | null;
}

export interface TagOption {
  label: string;
  value: string;
}

export interface BookTags {
  characters: TagOption[];
  locations: TagOption[];
  objects: TagOption[];
  worldElements: TagOption[];
}
