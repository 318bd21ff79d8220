// Typed operations of the book, series and guideline commands.
import { invokeCommand } from './invokeCommand';
import type {
  BookProps,
  BookToolName,
  ChapterExportInfo,
  CreateBookData,
  CreateSeriesData,
  ExportBookData,
  GuideLineProps,
  SeriesBookProps,
  SeriesDetailProps,
  SeriesListItemProps,
  UpdateBookBasicInfoData,
  UpdateGuidelineData,
  UpdateSeriesData,
} from './records/books';

export const getBooks = () => invokeCommand<BookProps[]>('get_books');
export const createBook = (record: CreateBookData) => invokeCommand<string>('create_book', { data: record });
export const updateBookBasicInfo = (record: UpdateBookBasicInfoData) =>
  invokeCommand<boolean>('update_book_basic_info', { data: record });
export const deleteBook = (id: string, deletedAt: number) =>
  invokeCommand<boolean>('delete_book', { data: { id, deletedAt } });
export const updateBookToolSetting = (bookId: string, toolName: BookToolName, enabled: boolean) =>
  invokeCommand<boolean>('update_book_tool_setting', { data: { bookId, toolName, enabled } });
export const getBookBasicInformation = (bookId: string) =>
  invokeCommand<BookProps>('get_book_basic_information', { bookId });
export const getBookExportInfo = (bookId: string) =>
  invokeCommand<ChapterExportInfo[]>('get_book_export_info', { data: { bookId } });
// The document's bytes, one number per byte.
export const exportBook = (record: ExportBookData) => invokeCommand<number[]>('export_book', { data: record });

export const getGuideline = (id: string) => invokeCommand<GuideLineProps | null>('get_guideline', { data: { id } });
export const updateGuideline = (record: UpdateGuidelineData) =>
  invokeCommand<boolean>('update_guideline', { data: record });

export const getSeriesList = () => invokeCommand<SeriesListItemProps[]>('get_series_list');
export const getSeriesDetail = (seriesId: string) =>
  invokeCommand<SeriesDetailProps>('get_series_detail', { data: { seriesId } });
export const createSeries = (record: CreateSeriesData) => invokeCommand<string>('create_series', { data: record });
export const updateSeries = (record: UpdateSeriesData) => invokeCommand<boolean>('update_series', { data: record });
export const deleteSeries = (seriesId: string, deletedAt: number) =>
  invokeCommand<boolean>('delete_series', { data: { seriesId, deletedAt } });
export const getSeriesBooks = (seriesId: string) =>
  invokeCommand<SeriesBookProps[]>('get_series_books', { data: { seriesId } });
export const addBookToSeries = (seriesId: string, bookId: string) =>
  invokeCommand<boolean>('add_book_to_series', { data: { seriesId, bookId } });
export const removeBookFromSeries = (seriesId: string, bookId: string, deletedAt: number) =>
  invokeCommand<boolean>('remove_book_from_series', { data: { seriesId, bookId, deletedAt } });
export const reorderSeriesBooks = (seriesId: string, bookIds: string[]) =>
  invokeCommand<boolean>('reorder_series_books', { data: { seriesId, bookIds } });
