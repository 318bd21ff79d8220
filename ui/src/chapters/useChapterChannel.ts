import { useMemo } from 'react';

import { useBook } from '../book/BookContext';
import { useBookChannel } from '../book/useBookChannel';
import type { ChapterContent, ChapterProps, SaveChapterContentData } from '../commands/records/chapters';
import { deletionTime } from '../home/newBook';
import type { ChapterEntry } from './chapterEntries';

export interface OnlineSave extends SaveChapterContentData {
  // seconds spent typing, reported to the server only
  currentTime: number;
}

// The chapter operations of the open book on the book's channel: the local
// database when the application is offline or the book exists only here,
// the web service otherwise, a server change queued for the book's
// synchronised local copy. Failures reject: the screens word them.
export function useChapterChannel() {
  const { book } = useBook();
  const channel = useBookChannel();
  const bookId = book?.bookId ?? '';

  return useMemo(
    () => ({
      isLocal: () => channel.road === 'local',
      // Offline the local database must be open; the web service needs the token.
      canCall: () => channel.ready,

      loadChapters: async (): Promise<ChapterEntry[] | null> =>
        channel.readOrThrow({ command: 'get_chapters', args: { bookId }, server: { method: 'GET', path: 'book/chapters', query: { id: bookId } } }),

      // The new chapter's id. The local copy is given the server's id, so
      // it holds the same chapter rather than a second one.
      addChapter: async (title: string, chapterOrder: number): Promise<string | null> => {
        const data = { bookId, title, chapterOrder };
        const { answer } = await channel.writeOrThrow({
          command: 'add_chapter',
          data,
          server: { method: 'POST', path: 'chapter/add', body: { bookId, chapterOrder, title } },
          queued: (serverAnswer) => (typeof serverAnswer === 'string' && serverAnswer !== '' ? { ...data, chapterId: serverAnswer } : null),
        });
        return answer as string | null;
      },

      updateChapter: async (chapterId: string, title: string, chapterOrder: number): Promise<unknown> => {
        const data = { chapterId, title, chapterOrder };
        const { answer } = await channel.writeOrThrow({
          command: 'update_chapter',
          data,
          server: { method: 'POST', path: 'chapter/update', body: { chapterId, chapterOrder, title } },
        });
        return answer;
      },

      // The server and the local copy are given the same deletion second.
      removeChapter: async (chapterId: string): Promise<unknown> => {
        const data = { chapterId, bookId, deletedAt: deletionTime() };
        const { answer } = await channel.writeOrThrow({
          command: 'remove_chapter',
          data,
          server: { method: 'DELETE', path: 'chapter/remove', body: { bookId, chapterId, deletedAt: data.deletedAt } },
        });
        return answer;
      },

      lastChapter: async (): Promise<ChapterProps | null> =>
        channel.readOrThrow({ command: 'get_last_chapter', args: { bookId }, server: { method: 'GET', path: 'chapter/last-chapter', query: { bookid: bookId } } }),

      wholeChapter: async (chapterId: string, version: number): Promise<ChapterProps | null> =>
        channel.readOrThrow({
          command: 'get_whole_chapter',
          args: { data: { id: chapterId, version, bookId } },
          server: { method: 'GET', path: 'chapter/whole', query: { bookid: bookId, id: chapterId, version } },
        }),

      companion: async (chapterId: string, version: number): Promise<ChapterContent | null> =>
        channel.readOrThrow({
          command: 'get_companion_content',
          args: { data: { chapterId, version } },
          server: { method: 'GET', path: 'chapter/content/companion', query: { bookid: bookId, chapterid: chapterId, version } },
        }),

      // The online save carries no language: the server reads it as French.
      saveContent: async (save: OnlineSave): Promise<unknown> => {
        const { chapterId, version, content, totalWordCount } = save;
        const { answer } = await channel.writeOrThrow({
          command: 'save_chapter_content',
          data: { chapterId, version, content, totalWordCount },
          server: { method: 'POST', path: 'chapter/content', body: save, language: 'fr' },
        });
        return answer;
      },
    }),
    [channel, bookId],
  );
}

export type ChapterChannel = ReturnType<typeof useChapterChannel>;
