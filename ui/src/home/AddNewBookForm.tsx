import { BookPlus, Cloud, HardDrive, RefreshCw, type LucideIcon } from 'lucide-react';
import { useEffect, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { FieldRow } from '../components/FieldRow';
import { TextInput } from '../components/TextInput';
import { createBook, uploadBookToServer } from '../commands';
import { useTranslations } from '../i18n/useTranslations';
import { ModalDialog } from '../layout/ModalDialog';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { messageOf } from '../shared/messageOf';
import { useSyncedBooks } from '../sync/SyncContexts';
import { bookTitleProblem, newBookSummary } from './newBook';
import { useWebService } from '../api/useWebService';

type StorageMode = 'server' | 'local' | 'both';
const modes: { mode: StorageMode; icon: LucideIcon }[] = [
  { mode: 'server', icon: Cloud },
  { mode: 'local', icon: HardDrive },
  { mode: 'both', icon: RefreshCw },
];

// The form of a new book: where it lives, its title and subtitle.
export function AddNewBookForm({ onClose }: { onClose: () => void }) {
  const t = useTranslations('addNewBookForm');
  const tc = useTranslations('common');
  const { errorMessage } = useAlerts();
  const { isCurrentlyOffline } = useOfflineMode();
  const lists = useSyncedBooks();
  const server = useWebService();
  const offline = isCurrentlyOffline();
  const [mode, setMode] = useState<StorageMode>(offline ? 'local' : 'server');
  const [title, setTitle] = useState('');
  const [subTitle, setSubTitle] = useState('');
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    if (offline) setMode('local');
  }, [offline]);

  const submit = async () => {
    const problem = bookTitleProblem(title);
    if (problem) {
      errorMessage(t(`error.${problem}`));
      return;
    }
    setBusy(true);
    try {
      if (mode === 'server') {
        const id = (await server.post('book/add', { title, subTitle, serie: 0 })) as string | null;
        if (!id) return errorMessage(t('error.addingBook'));
        lists.setServerSyncedBooks([...lists.serverSyncedBooks, newBookSummary(id, title, subTitle)]);
        return onClose();
      }
      const id = await createBook({ title, subTitle });
      if (!id) return errorMessage(t('error.addingBook'));
      const summary = newBookSummary(id, title, subTitle);
      if (mode === 'local') {
        lists.setLocalSyncedBooks([...lists.localSyncedBooks, summary]);
        return onClose();
      }
      // both: the local book stays even when its upload fails
      let uploaded = false;
      try {
        const book = await uploadBookToServer(id);
        uploaded = (await server.post('book/sync/upload', { book })) === true;
      } catch {
        uploaded = false;
      }
      lists.setLocalSyncedBooks([...lists.localSyncedBooks, summary]);
      if (uploaded) lists.setServerSyncedBooks([...lists.serverSyncedBooks, summary]);
      else errorMessage(t('error.uploadFailed'));
      onClose();
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('error.addingBook'));
    } finally {
      setBusy(false);
    }
  };

  return (
    <ModalDialog
      title={t('title')}
      icon={BookPlus}
      size="sm"
      onClose={onClose}
      cancelText={tc('cancel')}
      onConfirm={() => void submit()}
      confirmText={t('add')}
      isConfirming={busy}
      confirmingText={t('adding')}
    >
      <div className="flex flex-col gap-5">
        <div role="radiogroup" className="grid gap-2">
          {modes.map(({ mode: choice, icon: Icon }) => {
            const disabled = offline && choice !== 'local';
            const chosen = mode === choice;
            return (
              <button
                key={choice}
                type="button"
                role="radio"
                aria-checked={chosen}
                disabled={disabled}
                onClick={() => setMode(choice)}
                className={`flex items-start gap-3 rounded-xl border p-3 text-left transition-colors duration-200 ${
                  chosen ? 'border-primary bg-primary/10' : 'border-secondary bg-dark-background hover:border-primary/50'
                } ${disabled ? 'cursor-not-allowed opacity-50' : 'cursor-pointer'}`}
              >
                <Icon size={18} className={`mt-0.5 shrink-0 ${chosen ? 'text-primary' : 'text-muted'}`} aria-hidden />
                <span className="flex flex-col gap-0.5">
                  <span className="text-sm font-semibold text-text-primary">{t(`storageMode.${choice}.label`)}</span>
                  <span className="text-xs text-text-secondary">{t(`storageMode.${choice}.description`)}</span>
                </span>
              </button>
            );
          })}
        </div>
        <FieldRow fieldName={t('bookTitle')} input={<TextInput value={title} setValue={(event) => setTitle(event.target.value)} placeholder={t('bookTitlePlaceholder')} />} />
        <FieldRow fieldName={t('subtitle')} input={<TextInput value={subTitle} setValue={(event) => setSubTitle(event.target.value)} placeholder={t('subtitlePlaceholder')} />} />
      </div>
    </ModalDialog>
  );
}
