import { Check, Library } from 'lucide-react';
import { useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { FieldRow } from '../components/FieldRow';
import { TextAreaCounter } from '../components/TextAreaCounter';
import { TextInput } from '../components/TextInput';
import { createSeries } from '../commands';
import { seriesNameProblem } from '../home/newBook';
import { useWebService } from '../api/useWebService';
import { useTranslations } from '../i18n/useTranslations';
import { ModalDialog } from '../layout/ModalDialog';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { messageOf } from '../shared/messageOf';
import { useSyncedBooks } from '../sync/SyncContexts';

interface Props {
  onClose: () => void;
  onCreated?: (id: string, name: string) => void;
}

// The form of a new series: its name, description and the books it gathers.
export function AddNewSeriesForm({ onClose, onCreated }: Props) {
  const t = useTranslations('addNewSeriesForm');
  const tc = useTranslations('common');
  const { errorMessage, successMessage } = useAlerts();
  const { isCurrentlyOffline } = useOfflineMode();
  const lists = useSyncedBooks();
  const server = useWebService();
  const offline = isCurrentlyOffline();
  const candidates = offline ? lists.localSyncedBooks : lists.serverSyncedBooks;
  const [name, setName] = useState('');
  const [description, setDescription] = useState('');
  const [chosen, setChosen] = useState<string[]>([]);
  const [busy, setBusy] = useState(false);

  const toggle = (id: string) => setChosen(chosen.includes(id) ? chosen.filter((other) => other !== id) : [...chosen, id]);

  const submit = async () => {
    const problem = seriesNameProblem(name);
    if (problem) return errorMessage(t(`error.${problem}`));
    setBusy(true);
    try {
      const record = { name, description: description === '' ? null : description, bookIds: chosen };
      const id = offline
        ? await createSeries({ name, description, bookIds: chosen })
        : ((await server.post('series/add', record)) as string | null);
      if (!id) return errorMessage(t('error.addingSeries'));
      successMessage(t('success'));
      // a new list, also with no book chosen, so that the library reloads
      lists.setServerSyncedBooks(lists.serverSyncedBooks.map((book) => (chosen.includes(book.id) ? { ...book, seriesId: id } : book)));
      onCreated?.(id, name);
      onClose();
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('error.addingSeries'));
    } finally {
      setBusy(false);
    }
  };

  return (
    <ModalDialog
      title={t('title')}
      icon={Library}
      size="md"
      onClose={onClose}
      cancelText={tc('cancel')}
      onConfirm={() => void submit()}
      confirmText={t('add')}
      isConfirming={busy}
      confirmingText={t('adding')}
    >
      <div className="flex flex-col gap-5">
        <FieldRow fieldName={t('name')} input={<TextInput value={name} setValue={(event) => setName(event.target.value)} placeholder={t('namePlaceholder')} />} />
        <FieldRow
          fieldName={`${t('description')} (${t('optional')})`}
          input={<TextAreaCounter value={description} setValue={(event) => setDescription(event.target.value)} placeholder={t('descriptionPlaceholder')} />}
        />
        <div className="flex flex-col gap-2">
          <h4 className="text-sm font-semibold text-text-secondary">
            {t('selectBooks')}
            {chosen.length > 0 && ` (${chosen.length} ${t('selected')})`}
          </h4>
          {candidates.length === 0 ? (
            <p className="text-sm text-muted italic">{t('noBooks')}</p>
          ) : (
            <ul className="flex max-h-56 flex-col gap-1.5 overflow-y-auto">
              {candidates.map((book) => {
                const on = chosen.includes(book.id);
                return (
                  <li key={book.id}>
                    <button
                      type="button"
                      role="checkbox"
                      aria-checked={on}
                      onClick={() => toggle(book.id)}
                      className={`flex w-full cursor-pointer items-center gap-3 rounded-xl border px-3 py-2 text-left ${on ? 'border-primary/50 bg-primary/10' : 'border-secondary bg-dark-background'}`}
                    >
                      <span className={`inline-flex h-5 w-5 shrink-0 items-center justify-center rounded-md border ${on ? 'border-primary bg-primary text-white' : 'border-secondary'}`}>
                        {on && <Check size={13} aria-hidden />}
                      </span>
                      <span className="flex min-w-0 flex-col">
                        <span className="truncate text-sm text-text-primary">{book.title}</span>
                        {book.subTitle && <span className="truncate text-xs text-muted">{book.subTitle}</span>}
                      </span>
                    </button>
                  </li>
                );
              })}
            </ul>
          )}
        </div>
      </div>
    </ModalDialog>
  );
}
