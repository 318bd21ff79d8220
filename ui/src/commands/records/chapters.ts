// Records of chapters and their versioned content.

export type {
  AddChapterData,
  BookTags,
  ChapterContent,
  ChapterProps,
  SaveChapterContentData,
  Tag,
} from '../generated/commandTable';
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

