// Typed operations of the chapter and chapter content commands.
import { invokeCommand } from './invokeCommand';
import type { AddChapterData, AddChapterInfoData, SaveChapterContentData } from './records/chapters';

export const getChapters = (bookId: string) => invokeCommand('get_chapters', { bookId });
export const getWholeChapter = (id: string, version: number, bookId: string) =>
  invokeCommand('get_whole_chapter', { data: { id, version, bookId } });
export const getCompanionContent = (chapterId: string, version: number) =>
  invokeCommand('get_companion_content', { data: { chapterId, version } });
export const saveChapterContent = (record: SaveChapterContentData) =>
  invokeCommand('save_chapter_content', { data: record });
export const getLastChapter = (bookId: string) => invokeCommand('get_last_chapter', { bookId });
export const addChapter = (record: AddChapterData) => invokeCommand('add_chapter', { data: record });
export const removeChapter = (chapterId: string, bookId: string, deletedAt: number) =>
  invokeCommand('remove_chapter', { data: { chapterId, bookId, deletedAt } });
export const updateChapter = (chapterId: string, title: string, chapterOrder: number) =>
  invokeCommand('update_chapter', { data: { chapterId, title, chapterOrder } });
export const addChapterInformation = (record: AddChapterInfoData) =>
  invokeCommand('add_chapter_information', { data: record });
export const removeChapterInformation = (chapterInfoId: string, bookId: string, deletedAt: number) =>
  invokeCommand('remove_chapter_information', { data: { chapterInfoId, bookId, deletedAt } });
export const getBookTags = (bookId: string) => invokeCommand('get_book_tags', { bookId });
