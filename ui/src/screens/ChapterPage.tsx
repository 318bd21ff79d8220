import { useEffect, useRef } from 'react';
import { useParams } from 'react-router';

import { useAlerts } from '../alerts/AlertContext';
import { useBook, useChapter } from '../book/BookContext';
import { useChapterChannel } from '../chapters/useChapterChannel';
import { ChapterEditor } from '../editor/ChapterEditor';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';

// The chapter route: loads the path's chapter into the chapter context, in
// the version that was open, and shows the editor once it is there.
export function ChapterPage() {
  const { chapterId = '' } = useParams();
  const { book } = useBook();
  const { chapter, setChapter } = useChapter();
  const channel = useChapterChannel();
  const { errorMessage } = useAlerts();
  const t = useTranslations('inkarnChapterComponent');
  const loadedFor = useRef('');

  const ready = Boolean(book) && channel.canCall();
  useEffect(() => {
    if (!ready || chapterId === '') return;
    if (chapter?.chapterId === chapterId) {
      loadedFor.current = chapterId;
      return;
    }
    if (loadedFor.current === chapterId) return;
    loadedFor.current = chapterId;
    void (async () => {
      try {
        const answer = chapter ? await channel.wholeChapter(chapterId, chapter.chapterContent?.version ?? 2) : await channel.lastChapter();
        if (!answer) {
          errorMessage(t('errorFetchChapter'));
          return;
        }
        setChapter(answer);
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('errorFetchChapter'));
      }
    })();
    // the chapter is looked for when the path, the road or the context changes
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [chapterId, ready, chapter]);

  if (chapter?.chapterId !== chapterId) return null;
  return <ChapterEditor key={chapterId} />;
}
