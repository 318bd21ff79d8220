import { Check, FileUp } from 'lucide-react';
import { useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { Badge } from '../components/Badge';
import { Button } from '../components/Button';
import { FieldRow } from '../components/FieldRow';
import { SelectBox } from '../components/SelectBox';
import { TextAreaCounter } from '../components/TextAreaCounter';
import { TextInput } from '../components/TextInput';
import { chapterVersions } from '../chapters/chapterVersions';
import { useTranslations } from '../i18n/useTranslations';
import { ModalDialog } from '../layout/ModalDialog';
import { messageOf } from '../shared/messageOf';
import { useSyncedBooks } from '../sync/SyncContexts';
import { newBookSummary } from './newBook';

interface ParsedChapter {
  index: number;
  title: string;
  wordCount: number;
}

const docxType = 'application/vnd.openxmlformats-officedocument.wordprocessingml.document';
const frenchDigits = new Intl.NumberFormat('fr-FR');

// A DOCX document turned into a server book: the service cuts it into
// chapters, the user keeps the ones wanted and names the book.
export function ImportBookForm({ onClose }: { onClose: () => void }) {
  const t = useTranslations('importBook');
  const tf = useTranslations('addNewBookForm');
  const tc = useTranslations('common');
  const tv = useTranslations('chapterVersions');
  const { errorMessage, successMessage } = useAlerts();
  const lists = useSyncedBooks();
  const server = useWebService();
  const picker = useRef<HTMLInputElement>(null);
  const [parsing, setParsing] = useState(false);
  const [importId, setImportId] = useState<string | null>(null);
  const [chapters, setChapters] = useState<ParsedChapter[]>([]);
  const [selected, setSelected] = useState<Set<number>>(new Set());
  const [title, setTitle] = useState('');
  const [subTitle, setSubTitle] = useState('');
  const [summary, setSummary] = useState('');
  const [version, setVersion] = useState('2');
  const [busy, setBusy] = useState(false);

  const parse = async (file: File) => {
    if (!file.name.endsWith('.docx')) {
      errorMessage(t('error.invalidFormat'));
      return;
    }
    setParsing(true);
    try {
      const answer = (await server.upload('book/import/parse', file)) as { importId: string; chapters: ParsedChapter[] };
      setImportId(answer.importId);
      setChapters(answer.chapters ?? []);
      setSelected(new Set((answer.chapters ?? []).map((chapter) => chapter.index)));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('error.parseFailed'));
    } finally {
      setParsing(false);
    }
  };

  const allSelected = chapters.length > 0 && chapters.every((chapter) => selected.has(chapter.index));
  const toggle = (index: number) => {
    const next = new Set(selected);
    if (next.has(index)) next.delete(index);
    else next.add(index);
    setSelected(next);
  };

  const submit = async () => {
    if (title.trim() === '') return errorMessage(t('error.titleRequired'));
    if (selected.size === 0) return errorMessage(t('error.noChaptersSelected'));
    setBusy(true);
    try {
      const body = {
        importId,
        title: title.trim(),
        subTitle: subTitle.trim(),
        summary: summary.trim(),
        version: Number.parseInt(version, 10),
        selectedChapterIndexes: chapters.filter((chapter) => selected.has(chapter.index)).map((chapter) => chapter.index),
      };
      const answer = (await server.post('book/import', body)) as { bookId: string };
      lists.setServerSyncedBooks([...lists.serverSyncedBooks, newBookSummary(answer.bookId, body.title, body.subTitle === '' ? null : body.subTitle)]);
      successMessage(t('success'));
      onClose();
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('error.importFailed'));
    } finally {
      setBusy(false);
    }
  };

  const ready = importId !== null && chapters.length > 0;
  return (
    <ModalDialog
      title={t('header')}
      icon={FileUp}
      size="md"
      onClose={onClose}
      cancelText={tc('cancel')}
      footer={
        ready ? (
          <>
            <Button variant="secondary" onClick={onClose}>
              {tc('cancel')}
            </Button>
            <Button onClick={() => void submit()} isLoading={busy} loadingText={t('importing')}>
              {t('submit')}
            </Button>
          </>
        ) : undefined
      }
    >
      <div className="flex flex-col gap-5">
        <input
          ref={picker}
          type="file"
          hidden
          data-testid="import-file"
          accept={`.docx,${docxType}`}
          onChange={(event) => {
            const file = event.target.files?.[0];
            event.target.value = '';
            if (file) void parse(file);
          }}
        />
        <Button variant="dashed" size="lg" fullWidth icon={FileUp} isLoading={parsing} loadingText={t('parsing')} onClick={() => picker.current?.click()}>
          {t('pickFile')}
        </Button>
        {ready && (
          <>
            <FieldRow fieldName={t('fields.title')} input={<TextInput value={title} setValue={(event) => setTitle(event.target.value)} placeholder={tf('bookTitlePlaceholder')} />} />
            <FieldRow fieldName={t('fields.subTitle')} input={<TextInput value={subTitle} setValue={(event) => setSubTitle(event.target.value)} placeholder={tf('subtitlePlaceholder')} />} />
            <FieldRow fieldName={t('fields.summary')} input={<TextAreaCounter value={summary} setValue={(event) => setSummary(event.target.value)} placeholder={tf('summaryPlaceholder')} />} />
            <FieldRow fieldName={t('fields.version')} input={<SelectBox data={chapterVersions.map(({ value, key }) => ({ value: String(value), label: tv(key) }))} defaultValue={version} onChangeCallBack={(event) => setVersion(event.target.value)} label={t('fields.version')} />} />
            <div className="flex flex-col gap-3">
              <div className="flex flex-wrap items-center justify-between gap-2">
                <div className="flex items-center gap-2">
                  <h4 className="text-sm font-semibold text-text-secondary">{t('chapters.title')}</h4>
                  <Badge size="sm">{t('chapters.detected', { count: chapters.length })}</Badge>
                </div>
                <Button variant="ghost" size="sm" onClick={() => setSelected(allSelected ? new Set() : new Set(chapters.map((chapter) => chapter.index)))}>
                  {allSelected ? t('chapters.deselectAll') : t('chapters.selectAll')}
                </Button>
              </div>
              <ul className="flex max-h-64 flex-col gap-1.5 overflow-y-auto">
                {chapters.map((chapter) => {
                  const on = selected.has(chapter.index);
                  return (
                    <li key={chapter.index}>
                      <button
                        type="button"
                        role="checkbox"
                        aria-checked={on}
                        onClick={() => toggle(chapter.index)}
                        className={`flex w-full cursor-pointer items-center gap-3 rounded-xl border px-3 py-2 text-left text-sm ${on ? 'border-primary/50 bg-primary/10' : 'border-secondary bg-dark-background'}`}
                      >
                        <span className={`inline-flex h-5 w-5 shrink-0 items-center justify-center rounded-md border ${on ? 'border-primary bg-primary text-white' : 'border-secondary'}`}>
                          {on && <Check size={13} aria-hidden />}
                        </span>
                        <span className="min-w-0 flex-1 truncate text-text-primary">{chapter.title}</span>
                        <span className="shrink-0 text-xs text-muted">
                          {frenchDigits.format(chapter.wordCount)} {t('chapters.words')}
                        </span>
                      </button>
                    </li>
                  );
                })}
              </ul>
            </div>
          </>
        )}
      </div>
    </ModalDialog>
  );
}
