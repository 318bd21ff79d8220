import { useEffect, useRef } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useBook, useChapter } from '../book/BookContext';
import { useBookChannel } from '../book/useBookChannel';
import { chapterVersions } from '../chapters/chapterVersions';
import type { ChapterProps } from '../commands/records/chapters';
import { useUnsavedChanges } from '../editor/UnsavedChanges';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';

// The prompt version is written with the assistant, so it is offered only
// where the assistant is.
export const offeredVersions = (offline: boolean, sorvaneEnabled: boolean) =>
  chapterVersions.filter((version) => version.value !== 1 || (!offline && sorvaneEnabled));

// Switches the open chapter to another of its versions, read through the
// book's channel.
export function VersionSelector() {
  const t = useTranslations();
  const { book } = useBook();
  const { chapter, setChapter } = useChapter();
  const { isCurrentlyOffline } = useOfflineMode();
  const { errorMessage } = useAlerts();
  const channel = useBookChannel();
  const { confirmLeaving } = useUnsavedChanges();
  // The chapter open now, for answers that arrive after the user moved on.
  const openChapterId = useRef(chapter?.chapterId);
  useEffect(() => {
    openChapterId.current = chapter?.chapterId;
  }, [chapter?.chapterId]);
  if (!book || !chapter) return null;

  const offline = isCurrentlyOffline();
  const choose = async (version: number) => {
    const { chapterId } = chapter;
    // Unsaved changes of the open version are saved first when the author says so.
    if (!(await confirmLeaving())) return;
    const answer = await channel.read({
      command: 'get_whole_chapter',
      args: { data: { id: chapterId, version, bookId: book.bookId } },
      server: { method: 'GET', path: 'chapter/whole', query: { bookid: book.bookId, id: chapterId, version } },
      failureText: t('controllerBar.unknownChapterError'),
    });
    // Failed (and shown), or another chapter is open by now: this answer
    // would replace it.
    if (answer === undefined || openChapterId.current !== chapterId) return;
    if (!answer || typeof answer !== 'object') {
      errorMessage(t('controllerBar.chapterNotFound'));
      return;
    }
    setChapter(answer as ChapterProps);
  };

  return (
    <select
      value={chapter.chapterContent?.version}
      onChange={(event) => void choose(Number(event.target.value))}
      className="cursor-pointer rounded-xl border border-secondary bg-dark-background px-3 py-1.5 text-sm text-text-primary outline-none focus:border-primary"
    >
      {offeredVersions(offline, book.sorvaneEnabled !== false).map((version) => (
        <option key={version.value} value={version.value}>
          {t(`chapterVersions.${version.key}`)}
        </option>
      ))}
    </select>
  );
}
