import { useCallback, useMemo } from 'react';

import { apiDelete, apiGet, apiPost } from '../api';
import { useBook } from '../book/BookContext';
import { addChapter, getChapters, getCompanionContent, getLastChapter, getWholeChapter, removeChapter, saveChapterContent, updateChapter } from '../commands';
import type { ChapterContent, ChapterProps, SaveChapterContentData } from '../commands/records/chapters';
import { useLang } from '../i18n/LangContext';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { useLocalCopyQueue } from '../sync/localCopyQueue';
import type { ChapterEntry } from './chapterEntries';

export interface OnlineSave extends SaveChapterContentData {
  // seconds spent typing, reported to the server only
  currentTime: number;
}

// Deletion times go out in whole seconds everywhere, the queue included.
const nowInSeconds = () => Math.floor(Date.now() / 1000);

// The chapter operations of the open book, each on the local database when
// the application is offline or the book exists only here, on the web
// service otherwise. A server change to a book that also has a synchronised
// local copy is queued for replay on that copy once the call returns.
export function useChapterChannel() {
  const { book } = useBook();
  const { session } = useSession();
  const { lang } = useLang();
  const { isCurrentlyOffline } = useOfflineMode();
  const queueForCopy = useLocalCopyQueue();
  const token = session.accessToken;
  const bookId = book?.bookId ?? '';

  const isLocal = useCallback(() => isCurrentlyOffline() || book?.localBook === true, [isCurrentlyOffline, book?.localBook]);
  const queueFor = useCallback((command: string, data: unknown) => queueForCopy({ bookId }, command, data), [queueForCopy, bookId]);

  return useMemo(
    () => ({
      isLocal,
      // The sign-in token is needed only on the web service's road.
      canCall: () => isLocal() || Boolean(token),

      loadChapters: async (): Promise<ChapterEntry[] | null> =>
        isLocal() ? getChapters(bookId) : ((await apiGet('book/chapters', token, lang, { id: bookId })) as ChapterEntry[] | null),

      addChapter: async (title: string, chapterOrder: number): Promise<string | null> => {
        if (isLocal()) return addChapter({ bookId, title, chapterOrder });
        const body = { bookId, chapterOrder, title };
        const answer = (await apiPost('chapter/add', body, token, lang)) as string | null;
        // The copy's chapter takes the server's id, so later changes and the
        // synchronisation find the same chapter on both sides.
        if (answer) queueFor('add_chapter', { ...body, chapterId: answer });
        return answer;
      },

      updateChapter: async (chapterId: string, title: string, chapterOrder: number): Promise<unknown> => {
        if (isLocal()) return updateChapter(chapterId, title, chapterOrder);
        const body = { chapterId, chapterOrder, title };
        const answer = await apiPost('chapter/update', body, token, lang);
        queueFor('update_chapter', body);
        return answer;
      },

      removeChapter: async (chapterId: string): Promise<unknown> => {
        if (isLocal()) return removeChapter(chapterId, bookId, nowInSeconds());
        const answer = await apiDelete('chapter/remove', { bookId, chapterId }, token, lang);
        queueFor('remove_chapter', { bookId, chapterId, deletedAt: nowInSeconds() });
        return answer;
      },

      lastChapter: async (): Promise<ChapterProps | null> =>
        isLocal() ? getLastChapter(bookId) : ((await apiGet('chapter/last-chapter', token, lang, { bookid: bookId })) as ChapterProps | null),

      wholeChapter: async (chapterId: string, version: number): Promise<ChapterProps | null> =>
        isLocal()
          ? getWholeChapter(chapterId, version, bookId)
          : ((await apiGet('chapter/whole', token, lang, { bookid: bookId, id: chapterId, version })) as ChapterProps | null),

      companion: async (chapterId: string, version: number): Promise<ChapterContent | null> =>
        isLocal()
          ? getCompanionContent(chapterId, version)
          : ((await apiGet('chapter/content/companion', token, lang, { bookid: bookId, chapterid: chapterId, version })) as ChapterContent | null),

      // The online save carries no language: the server reads it as French.
      saveContent: async (save: OnlineSave): Promise<unknown> => {
        if (isLocal()) {
          const { chapterId, version, content, totalWordCount } = save;
          return saveChapterContent({ chapterId, version, content, totalWordCount, contentId: '' } as SaveChapterContentData);
        }
        const answer = await apiPost('chapter/content', save, token);
        queueFor('save_chapter_content', save);
        return answer;
      },
    }),
    [isLocal, token, lang, bookId, queueFor],
  );
}

export type ChapterChannel = ReturnType<typeof useChapterChannel>;
