import { useNavigate } from 'react-router';

import { useBook } from '../book/BookContext';
import { useTranslations } from '../i18n/useTranslations';
import { useSyncedBooks } from '../sync/SyncContexts';

const placeholder = '0';

// Every book the user has, synchronised ones first, then those only on the
// server, then those only on this machine, each once: the server's summaries
// hold its server-only books too. Choosing one opens it.
export function BookSelector() {
  const t = useTranslations('controllerBar');
  const { book } = useBook();
  const { serverSyncedBooks, serverOnlyBooks, localOnlyBooks } = useSyncedBooks();
  const navigate = useNavigate();
  const listed = new Set<string>();
  const entries = [
    ...serverSyncedBooks.map((summary) => ({ list: 'synced', summary })),
    ...serverOnlyBooks.map((summary) => ({ list: 'server', summary })),
    ...localOnlyBooks.map((summary) => ({ list: 'local', summary })),
  ].filter(({ summary }) => {
    if (listed.has(summary.id)) return false;
    listed.add(summary.id);
    return true;
  });
  const choose = (value: string) => {
    // The placeholder names no book: choosing it leaves the open one open.
    if (value !== placeholder) void navigate(`/book/${value}`);
  };
  return (
    <select
      aria-label={t('selectBook')}
      value={book?.bookId ?? placeholder}
      onChange={(event) => choose(event.target.value)}
      className="max-w-56 cursor-pointer truncate rounded-xl border border-secondary bg-dark-background px-3 py-1.5 text-sm text-text-primary outline-none focus:border-primary"
    >
      <option value={placeholder}>{t('selectBook')}</option>
      {entries.map(({ list, summary }) => (
        <option key={`${list}:${summary.id}`} value={summary.id}>
          {summary.title}
        </option>
      ))}
    </select>
  );
}
