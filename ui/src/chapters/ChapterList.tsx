import { FileText } from 'lucide-react';
import { useEffect, useMemo, useRef, useState } from 'react';
import { useNavigate } from 'react-router';

import { useAlerts } from '../alerts/AlertContext';
import { useBook, useChapter } from '../book/BookContext';
import { AddItemInput } from '../components/AddItemInput';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { EditableListItem } from '../components/EditableListItem';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { nextChapterNumber, partitionEntries, withoutDuplicates, type ChapterEntry } from './chapterEntries';
import { chapterPath } from './chapterPath';
import { useChapterChannel } from './useChapterChannel';

const SCROLL_DELAY_MS = 100;

// The open book's sheet and chapters in the left bar: open, add, retitle,
// renumber and remove them.
export function ChapterList() {
  const t = useTranslations('inkarnChapterComponent');
  const { book } = useBook();
  const { chapter: openChapter } = useChapter();
  const channel = useChapterChannel();
  const { errorMessage, successMessage } = useAlerts();
  const navigate = useNavigate();
  const [chapters, setChapters] = useState<ChapterEntry[]>([]);
  const [newTitle, setNewTitle] = useState('');
  const [nextNumber, setNextNumber] = useState(1);
  const [pendingRemoval, setPendingRemoval] = useState<string | null>(null);
  const [sheetDialog, setSheetDialog] = useState(false);
  const list = useRef<HTMLDivElement>(null);
  const items = useRef(new Map<string, HTMLElement>());

  const bookId = book?.bookId;
  useEffect(() => {
    if (!bookId || !channel.canCall()) return;
    void (async () => {
      try {
        const answer = await channel.loadChapters();
        if (Array.isArray(answer) && answer.length > 0) setChapters(withoutDuplicates(answer));
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('errorFetchChapters'));
      }
    })();
    // the list loads again only when the open book changes
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [bookId]);

  useEffect(() => setNextNumber(nextChapterNumber(chapters)), [chapters]);

  // The open chapter's item is brought to the middle of the list.
  const openId = openChapter?.chapterId;
  useEffect(() => {
    if (!openId) return;
    const timer = setTimeout(() => {
      const item = items.current.get(openId);
      const container = list.current;
      if (!item || !container) return;
      const top = item.offsetTop - container.offsetTop - container.clientHeight / 2 + item.clientHeight / 2;
      container.scrollTo?.({ top: Math.max(0, top), behavior: 'smooth' });
    }, SCROLL_DELAY_MS);
    return () => clearTimeout(timer);
  }, [openId]);

  const { sheets, chapters: ordered } = useMemo(() => partitionEntries(chapters), [chapters]);
  if (!book) return null;

  const add = async (title: string, chapterOrder: number) => {
    if (title === '' && chapterOrder >= 0) {
      errorMessage(t('errorChapterNameRequired'));
      return;
    }
    const sentTitle = chapterOrder < 0 ? book.title : title;
    try {
      const chapterId = await channel.addChapter(sentTitle, chapterOrder);
      if (!chapterId) {
        errorMessage(t('errorChapterSubmit', { chapterName: sentTitle }));
        return;
      }
      setChapters((current) => [{ chapterId, title: sentTitle, chapterOrder }, ...current]);
      navigate(chapterPath(book.bookId, chapterId));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errorChapterSubmit', { chapterName: sentTitle }));
    }
  };

  const update = async (chapterId: string, title: string, chapterOrder: number) => {
    try {
      const answer = await channel.updateChapter(chapterId, title, chapterOrder);
      if (!answer) {
        errorMessage(t('errorChapterUpdate'));
        return;
      }
      successMessage(t('successUpdate'));
      setChapters((current) => current.map((entry) => (entry.chapterId === chapterId ? { ...entry, title, chapterOrder } : entry)));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errorChapterUpdate'));
    }
  };

  const remove = async (chapterId: string) => {
    try {
      const answer = await channel.removeChapter(chapterId);
      if (!answer) {
        errorMessage(t('errorChapterDelete'));
        return;
      }
      setChapters((current) => current.filter((entry) => entry.chapterId !== chapterId));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('unknownErrorChapterDelete'));
    }
  };

  const reorder = (chapterId: string, chapterOrder: number) =>
    setChapters((current) => current.map((entry) => (entry.chapterId === chapterId ? { ...entry, chapterOrder } : entry)));

  const itemOf = (entry: ChapterEntry, sheet: boolean) => (
    <li
      key={entry.chapterId}
      ref={(element) => {
        if (element) items.current.set(entry.chapterId, element);
        else items.current.delete(entry.chapterId);
      }}
    >
      <EditableListItem
        id={entry.chapterId}
        text={entry.title}
        selectedId={openId ?? null}
        icon={sheet ? FileText : undefined}
        numericalIdentifier={typeof entry.chapterOrder === 'number' ? entry.chapterOrder : null}
        onClick={() => navigate(chapterPath(book.bookId, entry.chapterId))}
        isEditable={!sheet}
        handleUpdate={(id, title, number) => void update(String(id), title, number)}
        handleDelete={(id) => setPendingRemoval(id)}
        onReorder={(id, number) => reorder(String(id), number)}
      />
    </li>
  );

  const addEntry = (
    <AddItemInput
      value={newTitle}
      onChange={setNewTitle}
      onAdd={() => {
        void add(newTitle, nextNumber);
        setNewTitle('');
      }}
      placeholder={t('addChapterPlaceholder')}
      showNumericalInput
      numericalValue={nextNumber}
      onNumericalChange={(value) => setNextNumber(Number.isInteger(value) ? value : Math.trunc(value) || 0)}
    />
  );

  const heading = 'px-1 pb-2 text-xs font-semibold tracking-wider text-muted uppercase';
  return (
    <div className="flex h-full min-h-0 flex-col gap-2 p-3" data-testid="chapter-list">
      <h3 className={heading}>{t('sheetHeading')}</h3>
      {sheets.length > 0 ? (
        <ul className="flex flex-col gap-1">{sheets.map((entry) => itemOf(entry, true))}</ul>
      ) : (
        <AddItemInput value={book.title} onChange={() => {}} onAdd={() => setSheetDialog(true)} placeholder={t('createSheet')} readOnly />
      )}
      <h3 className={`${heading} mt-3`}>{t('chaptersHeading')}</h3>
      {ordered.length === 0 && addEntry}
      <div ref={list} className="min-h-0 flex-1 overflow-y-auto">
        <ul className="flex flex-col gap-1">{ordered.map((entry) => itemOf(entry, false))}</ul>
      </div>
      {ordered.length > 0 && addEntry}
      {pendingRemoval !== null && (
        <ConfirmDialog
          type="danger"
          title={t('deleteChapterTitle')}
          message={t('deleteChapterMessage')}
          onCancel={() => setPendingRemoval(null)}
          onConfirm={() => {
            const chapterId = pendingRemoval;
            setPendingRemoval(null);
            void remove(chapterId);
          }}
        />
      )}
      {sheetDialog && (
        <ConfirmDialog
          type="informatif"
          title={t('sheetExplanationTitle')}
          message={t('sheetExplanation')}
          onCancel={() => setSheetDialog(false)}
          onConfirm={() => {
            setSheetDialog(false);
            void add(book.title, -1);
          }}
        />
      )}
    </div>
  );
}
