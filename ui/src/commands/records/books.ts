// Records of books, series and guidelines as the commands take and answer them.

export type { BookProps, BookToolsSettings, ChapterExportInfo, ChapterSelectionParam, CreateBookData, ExportBookData, CreateSeriesData, GuideLineProps, SeriesBookProps, SeriesDetailProps, SeriesListItemProps, UpdateBookBasicInfoData, UpdateGuidelineData, UpdateSeriesData } from '../generated/commandTable';
import type { BookProps, BookToolsSettings } from '../generated/commandTable';

export type BookToolName = keyof BookToolsSettings;

// A book's basic information as the local command or the web service
// answers it: the local record's fields, and from the server also the
// assistant's switch and fields of its own.
export type BookRecord = Partial<BookProps> & { bookId: string; sorvaneEnabled?: boolean };

// The formats the export writes (the back end's record takes any text and
// refuses the others).
export type ExportFormat = 'epub' | 'pdf' | 'docx';
