import { useEffect, useState } from 'react';
import { useNavigate, useParams } from 'react-router';

import { useAlerts } from '../alerts/AlertContext';
import { BookIntroduction } from '../book/BookIntroduction';
import { useBook, useChapter } from '../book/BookContext';
import { chapterPath } from '../chapters/chapterPath';
import { useChapterChannel } from '../chapters/useChapterChannel';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';

// The book route: opens the book's last chapter, or the introduction when
// the book has none.
export function BookPage() {
  const { bookId = '' } = useParams();
  const { book } = useBook();
  const { setChapter } = useChapter();
  const channel = useChapterChannel();
  const { errorMessage } = useAlerts();
  const t = useTranslations('homePage.errors');
  const navigate = useNavigate();
  const [introduction, setIntroduction] = useState(false);

  const ready = book?.bookId === bookId && channel.canCall();
  useEffect(() => {
    if (!ready) return;
    void (async () => {
      try {
        const last = await channel.lastChapter();
        if (last && typeof last === 'object' && last.chapterId) {
          setChapter(last);
          navigate(chapterPath(bookId, last.chapterId), { replace: true });
          return;
        }
        setIntroduction(true);
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('lastChapterError'));
        setIntroduction(true);
      }
    })();
    // looked for once the path's book is open
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [ready, bookId]);

  return introduction ? <BookIntroduction /> : null;
}
