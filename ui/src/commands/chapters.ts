// Typed operations of the chapter and chapter content commands.
import { invokeCommand } from './invokeCommand';
import type { AddChapterData, AddChapterInfoData, BookTags, ChapterContent, ChapterProps, SaveChapterContentData } from './records/chapters';

export const getChapters = (bookId: string) => invokeCommand<ChapterProps[]>('get_chapters', { bookId });
export const getWholeChapter = (id: string, version: number, bookId: string) =>
  invokeCommand<ChapterProps>('get_whole_chapter', { data: { id, version, bookId } });
export const getCompanionContent = (chapterId: string, version: number) =>
  invokeCommand<ChapterContent>('get_companion_content', { data: { chapterId, version } });
export const saveChapterContent = (record: SaveChapterContentData) =>
  invokeCommand<null>('save_chapter_content', { data: record });
export const getLastChapter = (bookId: string) => invokeCommand<ChapterProps | null>('get_last_chapter', { bookId });
export const addChapter = (record: AddChapterData) => invokeCommand<string>('add_chapter', { data: record });
export const removeChapter = (chapterId: string, bookId: string, deletedAt: number) =>
  invokeCommand<boolean>('remove_chapter', { data: { chapterId, bookId, deletedAt } });
export const updateChapter = (chapterId: string, title: string, chapterOrder: number) =>
  invokeCommand<boolean>('update_chapter', { data: { chapterId, title, chapterOrder } });
export const addChapterInformation = (record: AddChapterInfoData) =>
  invokeCommand<string>('add_chapter_information', { data: record });
export const removeChapterInformation = (chapterInfoId: string, bookId: string, deletedAt: number) =>
  invokeCommand<boolean>('remove_chapter_information', { data: { chapterInfoId, bookId, deletedAt } });
export const getBookTags = (bookId: string) => invokeCommand<BookTags>('get_book_tags', { bookId });
