import { ImagePlus, X } from 'lucide-react';
import { useRef, useState, type MutableRefObject } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { useBook } from '../book/BookContext';
import { FieldRow } from '../components/FieldRow';
import { NumberInput } from '../components/NumberInput';
import { TextAreaCounter } from '../components/TextAreaCounter';
import { TextInput } from '../components/TextInput';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import { coverTypes, uploadCover } from './coverUpload';
import type { BookSettingsCalls } from './useBookSettingsCalls';

interface Props {
  calls: BookSettingsCalls;
  saveRef: MutableRefObject<(() => Promise<void>) | null>;
}

// The open book's title, subtitle, summary, publication date, word count
// and cover.
export function BasicInformationSetting({ calls, saveRef }: Props) {
  const t = useTranslations('basicInformationSetting');
  const { errorMessage, successMessage } = useAlerts();
  const { book, setBook } = useBook();
  const server = useWebService();
  const { session } = useSession();
  const { lang } = useLang();
  const picker = useRef<HTMLInputElement>(null);
  const [cover, setCover] = useState(book?.coverImage ?? '');
  const [title, setTitle] = useState(book?.title ?? '');
  const [subTitle, setSubTitle] = useState(book?.subTitle ?? '');
  const [summary, setSummary] = useState(book?.summary ?? '');
  const [publicationDate, setPublicationDate] = useState(typeof book?.publicationDate === 'string' ? book.publicationDate : '');
  const [wordCount, setWordCount] = useState<number>(book?.desiredWordCount ?? 0);
  const [dragging, setDragging] = useState(false);
  const fail = (failure: unknown) => errorMessage(messageOf(failure) ?? t('error.unknown'));

  const upload = async (file: File) => {
    if (!book) return;
    try {
      setCover(await uploadCover(book.bookId, file, session.accessToken, lang));
    } catch (failure) {
      fail(failure);
    }
  };

  const removeCover = async () => {
    if (!book) return;
    try {
      if ((await server.delete('book/cover/delete', { bookId: book.bookId })) === true) setCover('');
      else errorMessage(t('error.removeCover'));
    } catch (failure) {
      fail(failure);
    }
  };

  saveRef.current = async () => {
    if (title === '') return errorMessage(t('error.titleRequired'));
    if (!book) return errorMessage(t('error.unknown'));
    try {
      if (!(await calls.saveBasicInformation({ title, subTitle, summary, publicationDate, wordCount }))) return errorMessage(t('error.update'));
      setBook({ ...book, title, subTitle, summary, publicationDate, desiredWordCount: wordCount });
      successMessage(t('success.update'));
    } catch (failure) {
      fail(failure);
    }
  };

  return (
    <div className="flex flex-col gap-5">
      <div className="grid gap-5 md:grid-cols-2">
        <FieldRow fieldName={t('fields.title')} input={<TextInput value={title} setValue={(event) => setTitle(event.target.value)} placeholder={t('fields.titlePlaceholder')} label={t('fields.title')} />} />
        <FieldRow
          fieldName={t('fields.subtitle')}
          input={<TextInput value={subTitle} setValue={(event) => setSubTitle(event.target.value)} placeholder={t('fields.subtitlePlaceholder')} label={t('fields.subtitle')} />}
        />
      </div>
      <FieldRow
        fieldName={t('fields.summary')}
        input={<TextAreaCounter value={summary} setValue={(event) => setSummary(event.target.value)} placeholder={t('fields.summaryPlaceholder')} label={t('fields.summary')} />}
      />
      <div className="grid gap-5 md:grid-cols-2">
        <FieldRow
          fieldName={t('fields.publicationDate')}
          input={<TextInput type="date" value={publicationDate} setValue={(event) => setPublicationDate(event.target.value)} label={t('fields.publicationDate')} />}
        />
        <FieldRow
          fieldName={t('fields.wordCount')}
          input={<NumberInput value={wordCount} setValue={setWordCount} placeholder={t('fields.wordCountPlaceholder')} label={t('fields.wordCount')} />}
        />
      </div>
      <FieldRow
        fieldName={t('fields.coverImage')}
        input={
          cover ? (
            <div className="relative w-40">
              <img src={cover} alt={t('fields.coverImageAlt')} className="aspect-[2/3] w-40 rounded-xl border border-secondary object-cover" />
              <button
                type="button"
                aria-label={`${t('fields.coverImage')} ×`}
                onClick={() => void removeCover()}
                className="absolute top-2 right-2 inline-flex h-7 w-7 cursor-pointer items-center justify-center rounded-full bg-black/60 text-white hover:bg-error"
              >
                <X size={14} aria-hidden />
              </button>
            </div>
          ) : (
            <button
              type="button"
              data-testid="cover-drop-zone"
              onClick={() => picker.current?.click()}
              onDragOver={(event) => {
                event.preventDefault();
                setDragging(true);
              }}
              onDragLeave={() => setDragging(false)}
              onDrop={(event) => {
                event.preventDefault();
                setDragging(false);
                const file = event.dataTransfer.files?.[0];
                if (file && coverTypes.includes(file.type)) void upload(file);
              }}
              className={`flex aspect-[2/3] w-40 cursor-pointer flex-col items-center justify-center gap-2 rounded-xl border-2 border-dashed text-muted transition-colors ${
                dragging ? 'border-primary text-primary' : 'border-secondary hover:border-primary hover:text-primary'
              }`}
            >
              <ImagePlus size={28} aria-hidden />
              <span className="px-2 text-center text-xs">{t('fields.coverImage')}</span>
            </button>
          )
        }
      />
      <input
        ref={picker}
        type="file"
        hidden
        data-testid="cover-file"
        accept={coverTypes.join(',')}
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = '';
          if (file) void upload(file);
        }}
      />
    </div>
  );
}
