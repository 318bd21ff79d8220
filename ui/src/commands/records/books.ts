// Records of books, series and guidelines as the commands take and answer them.

export interface BookToolsSettings {
  characters: boolean;
  worlds: boolean;
  locations: boolean;
  spells: boolean;
  notes: boolean;
}

// A local book; the fields the screens read. Lists answer `seriesId`,
// `bookMeta` and `tools` as null.
export interface BookProps {
  bookId: string;
  type?: string;
  title: string;
  subTitle: string | null;
  summary: string | null;
  publicationDate: string | null;
  desiredWordCount: number | null;
  totalWordCount?: number | null;
  coverImage?: string | null;
  isPublished?: boolean;
  bookMeta?: unknown;
  seriesId?: string | null;
  serie?: unknown;
  tools?: BookToolsSettings | null;
  [field: string]: unknown;
}

export interface CreateBookData {
  title: string;
  summary?: string | null;
  subTitle?: string | null;
  desiredReleaseDate?: string | null;
  serieId?: string | null;
  desiredWordCount?: number | null;
}

export interface UpdateBookBasicInfoData {
  bookId: string;
  title: string;
  subTitle: string;
  summary: string;
  publicationDate: string;
  wordCount: number;
}

export type BookToolName = keyof BookToolsSettings;

export interface ChapterExportInfo {
  chapterId: string;
  title: string;
  chapterOrder: number;
  availableVersions: number[];
}

export type ExportFormat = 'epub' | 'pdf' | 'docx';

export interface ChapterSelectionParam {
  chapterId: string;
  version: number;
}

export interface ExportBookData {
  bookId: string;
  format: ExportFormat;
  selections?: ChapterSelectionParam[] | null;
}

export interface GuideLineProps {
  tone: string;
  atmosphere: string;
  writingStyle: string;
  themes: string;
  symbolism: string;
  motifs: string;
  narrativeVoice: string;
  pacing: string;
  intendedAudience: string;
  keyMessages: string;
}

export interface UpdateGuidelineData extends Partial<Record<keyof GuideLineProps, string | null>> {
  bookId: string;
}

export interface SeriesBookProps {
  bookId: string;
  title: string;
  order: number;
  coverImage: string | null;
}

export interface SeriesListItemProps {
  id: string;
  name: string;
  description: string | null;
  coverImage: string | null;
  bookCount: number;
  bookIds: string[];
}

export interface SeriesDetailProps {
  id: string;
  name: string;
  description: string | null;
  coverImage: string | null;
  books: SeriesBookProps[];
}

export interface CreateSeriesData {
  name: string;
  description: string;
  bookIds?: string[] | null;
}

export interface UpdateSeriesData {
  seriesId: string;
  name: string;
  description: string;
}
