// Records of chapters and their versioned content.

// The editor's JSON document.
export type EditorDocument = unknown;

export interface ChapterContent {
  version: number;
  content: EditorDocument;
  wordsCount: number;
}

export interface ChapterProps {
  chapterId: string;
  title: string;
  chapterOrder: number;
  chapterContent: ChapterContent;
}

export interface SaveChapterContentData {
  chapterId: string;
  content: EditorDocument;
  version: number;
  totalWordCount: number;
}

export interface AddChapterData {
  bookId: string;
  title: string;
  chapterOrder: number;
  chapterId?: string | null;
}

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
