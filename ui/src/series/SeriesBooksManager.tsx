import { ArrowDown, ArrowUp, BookX, LoaderCircle, Trash2 } from 'lucide-react';
import { useEffect, useState, type MutableRefObject } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { EmptyState } from '../components/EmptyState';
import { FieldRow } from '../components/FieldRow';
import { SelectBox } from '../components/SelectBox';
import type { SeriesBookProps } from '../commands/records/books';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { messageOf } from '../shared/messageOf';
import { useSyncedBooks } from '../sync/SyncContexts';
import { sortedRows, withRowAdded, withRowMoved, withRowRemoved } from './seriesRows';
import type { SeriesCalls } from './useSeriesCalls';

interface Props {
  seriesId: string;
  calls: SeriesCalls;
  saveRef: MutableRefObject<(() => Promise<void>) | null>;
}

// The ordered books of a series: added, moved and removed at once.
export function SeriesBooksManager({ seriesId, calls, saveRef }: Props) {
  const t = useTranslations('seriesBooks');
  const { errorMessage, successMessage } = useAlerts();
  const lists = useSyncedBooks();
  const [rows, setRows] = useState<SeriesBookProps[]>([]);
  const [loading, setLoading] = useState(true);
  const [chosen, setChosen] = useState('');
  const fail = (failure: unknown) => errorMessage(messageOf(failure) ?? t('error.unknown'));

  useEffect(() => {
    calls
      .books()
      .then(setRows)
      .catch(fail)
      .finally(() => setLoading(false));
    // loaded once per series
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [calls]);

  saveRef.current = async () => successMessage(t('success.saved'));

  const pool = calls.isLocal() ? lists.localSyncedBooks : lists.serverSyncedBooks;
  const candidates = pool.filter((book) => !rows.some((row) => row.bookId === book.id));
  const setSeriesOf = (bookId: string, seriesId: string | null) =>
    lists.setServerSyncedBooks(lists.serverSyncedBooks.map((book) => (book.id === bookId ? { ...book, seriesId } : book)));

  const add = async () => {
    const candidate = candidates.find((book) => book.id === chosen);
    if (!candidate) return errorMessage(t('error.selectBook'));
    try {
      if (!(await calls.addBook(candidate.id))) return;
      setRows(withRowAdded(rows, candidate.id, candidate.title));
      setSeriesOf(candidate.id, seriesId);
      setChosen('');
    } catch (failure) {
      fail(failure);
    }
  };

  const remove = async (bookId: string) => {
    try {
      if (!(await calls.removeBook(bookId))) return;
      setRows(withRowRemoved(rows, bookId));
      setSeriesOf(bookId, null);
    } catch (failure) {
      fail(failure);
    }
  };

  const move = async (bookId: string, by: -1 | 1) => {
    const next = withRowMoved(rows, bookId, by);
    try {
      if (await calls.reorder(next)) setRows(next);
    } catch (failure) {
      fail(failure);
    }
  };

  if (loading) return <LoaderCircle size={28} className="mx-auto mt-10 animate-spin text-primary" aria-label="…" />;
  const shown = sortedRows(rows);
  return (
    <div className="flex flex-col gap-6">
      <FieldRow
        fieldName={t('addBook')}
        input={
          <SelectBox
            data={candidates.map((book) => ({ value: book.id, label: book.title }))}
            defaultValue={chosen}
            placeholder={t('selectBookPlaceholder')}
            label={t('addBook')}
            onChangeCallBack={(event) => setChosen(event.target.value === '0' ? '' : event.target.value)}
          />
        }
        addButtonCallBack={() => void add()}
        addLabel={t('addBook')}
        isAddButtonDisabled={chosen === ''}
      />
      <div className="flex flex-col gap-3">
        <h4 className="text-sm font-semibold text-text-secondary">
          {t('booksInSeries')} ({rows.length})
        </h4>
        {shown.length === 0 ? (
          <EmptyState icon={BookX} title={t('noBooks')} />
        ) : (
          <ol className="flex flex-col gap-2">
            {shown.map((row, index) => (
              <li key={row.bookId} data-book-id={row.bookId} className="flex items-center gap-3 rounded-xl border border-secondary bg-dark-background px-3 py-2">
                <span className="inline-flex h-7 min-w-7 items-center justify-center rounded-lg bg-primary/15 px-2 text-xs font-bold text-primary">{row.order}</span>
                <span className="min-w-0 flex-1 truncate text-sm text-text-primary">{row.title}</span>
                <IconButton icon={ArrowUp} size="sm" tooltip={t('moveUp')} disabled={index === 0} onClick={() => void move(row.bookId, -1)} />
                <IconButton icon={ArrowDown} size="sm" tooltip={t('moveDown')} disabled={index === shown.length - 1} onClick={() => void move(row.bookId, 1)} />
                <IconButton icon={Trash2} size="sm" variant="danger" tooltip={t('removeBook')} onClick={() => void remove(row.bookId)} />
              </li>
            ))}
          </ol>
        )}
      </div>
    </div>
  );
}
