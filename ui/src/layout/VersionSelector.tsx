import { useEffect, useRef } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { apiGet } from '../api';
import { useBook, useChapter } from '../book/BookContext';
import { getWholeChapter } from '../commands';
import type { ChapterProps } from '../commands/records/chapters';
import { useUnsavedChanges } from '../editor/UnsavedChanges';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';

// The five versions of a chapter, in the order offered.
const chapterVersions = [
  { value: 1, labelKey: 'chapterVersions.prompt' },
  { value: 2, labelKey: 'chapterVersions.draft' },
  { value: 3, labelKey: 'chapterVersions.refine' },
  { value: 4, labelKey: 'chapterVersions.review' },
  { value: 5, labelKey: 'chapterVersions.final' },
];

// The prompt version is written with the assistant, so it is offered only
// where the assistant is.
export const offeredVersions = (offline: boolean, sorvaneEnabled: boolean) =>
  chapterVersions.filter((version) => version.value !== 1 || (!offline && sorvaneEnabled));

// Switches the open chapter to another of its versions, read locally when
// offline or for a local book, from the web service otherwise.
export function VersionSelector() {
  const t = useTranslations();
  const { book } = useBook();
  const { chapter, setChapter } = useChapter();
  const { session } = useSession();
  const { lang } = useLang();
  const { isCurrentlyOffline } = useOfflineMode();
  const { errorMessage } = useAlerts();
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
    try {
      const answer =
        offline || book.localBook
          ? await getWholeChapter(chapterId, version, book.bookId)
          : await apiGet('chapter/whole', session.accessToken, lang, { bookid: book.bookId, id: chapterId, version });
      // Another chapter is open by now: this answer would replace it.
      if (openChapterId.current !== chapterId) return;
      if (!answer || typeof answer !== 'object') {
        errorMessage(t('controllerBar.chapterNotFound'));
        return;
      }
      setChapter(answer as ChapterProps);
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('controllerBar.unknownChapterError'));
    }
  };

  return (
    <select
      value={chapter.chapterContent?.version}
      onChange={(event) => void choose(Number(event.target.value))}
      className="cursor-pointer rounded-xl border border-secondary bg-dark-background px-3 py-1.5 text-sm text-text-primary outline-none focus:border-primary"
    >
      {offeredVersions(offline, book.sorvaneEnabled !== false).map((version) => (
        <option key={version.value} value={version.value}>
          {t(version.labelKey)}
        </option>
      ))}
    </select>
  );
}
