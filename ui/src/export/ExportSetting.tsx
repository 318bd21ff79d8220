import { Check, LoaderCircle } from 'lucide-react';
import { useEffect, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useBook } from '../book/BookContext';
import type { ChapterExportInfo, ExportFormat } from '../commands/records/books';
import { Button } from '../components/Button';
import { useTranslations } from '../i18n/useTranslations';
import {
  chapterLabel,
  chooseVersion,
  chosenChapters,
  everySelected,
  exportFileName,
  exportFormats,
  flipAll,
  flipOne,
  initialSelection,
  versionLabel,
  type SelectionEntry,
} from './exportSelection';
import { saveDownload } from './saveDownload';
import { useExportCalls } from './useExportCalls';

// The export page of the open book: a format, the chapters and their
// versions, and the export button that saves the document. Failures show
// the page's own texts, never the exporter's.
export function ExportSetting() {
  const t = useTranslations('exportOption');
  const tAll = useTranslations();
  const { errorMessage, successMessage } = useAlerts();
  const { book } = useBook();
  const calls = useExportCalls();
  const bookId = book?.bookId ?? '';
  const [format, setFormat] = useState<ExportFormat>('epub');
  const [chapters, setChapters] = useState<ChapterExportInfo[]>([]);
  const [selection, setSelection] = useState<SelectionEntry[]>([]);
  const [loading, setLoading] = useState(true);
  const [exporting, setExporting] = useState(false);

  useEffect(() => {
    if (bookId === '') {
      setLoading(false);
      return;
    }
    let current = true;
    setLoading(true);
    calls
      .listChapters()
      .then((list) => {
        if (!current) return;
        setChapters(list);
        setSelection(initialSelection(list));
      })
      .catch(() => current && errorMessage(t('serverError')))
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [bookId, calls, errorMessage, t]);

  const chosen = chosenChapters(selection);

  const startExport = async () => {
    if (!book || bookId === '') return errorMessage(t('noBookSelected'));
    if (chosen.length === 0) return errorMessage(t('noChaptersSelected'));
    setExporting(true);
    try {
      const file = await calls.exportDocument(format, chosen);
      if (!file) return errorMessage(t('downloadError'));
      saveDownload(file, exportFileName(book.title, book.subTitle, format));
      successMessage(t('downloadSuccess', { format: format.toUpperCase() }));
    } catch {
      errorMessage(t('unknownError'));
    } finally {
      setExporting(false);
    }
  };

  return (
    <div className="flex flex-col gap-6">
      <section className="flex flex-col gap-3">
        <h3 className="text-sm font-semibold text-text-secondary">{t('formatLabel')}</h3>
        <div className="flex gap-2" role="group" aria-label={t('formatLabel')}>
          {exportFormats.map((each) => (
            <Button key={each} size="sm" variant={each === format ? 'primary' : 'secondary'} onClick={() => setFormat(each)}>
              {each.toUpperCase()}
            </Button>
          ))}
        </div>
      </section>

      <section className="flex flex-col gap-3">
        <h3 className="text-sm font-semibold text-text-secondary">{t('chapters')}</h3>
        {loading ? (
          <p className="flex items-center gap-2 text-sm text-muted">
            <LoaderCircle size={16} className="animate-spin text-primary" aria-hidden />
            {t('loadingChapters')}
          </p>
        ) : chapters.length === 0 ? (
          <p className="text-center text-sm text-muted">{t('noChaptersAvailable')}</p>
        ) : (
          <>
            <div>
              <Button size="sm" variant="ghost" onClick={() => setSelection(flipAll(selection))}>
                {everySelected(selection) ? t('deselectAll') : t('selectAll')}
              </Button>
            </div>
            <ul className="flex flex-col gap-1.5">
              {chapters.map((chapter) => {
                const entry = selection.find((each) => each.chapterId === chapter.chapterId);
                const on = entry?.selected === true;
                const label = chapterLabel(chapter);
                return (
                  <li key={chapter.chapterId} className="flex flex-col gap-1.5">
                    <button
                      type="button"
                      role="checkbox"
                      aria-checked={on}
                      onClick={() => setSelection(flipOne(selection, chapter.chapterId))}
                      className={`flex w-full cursor-pointer items-center gap-3 rounded-xl border px-3 py-2 text-left ${on ? 'border-primary/50 bg-primary/10' : 'border-secondary bg-dark-background'}`}
                    >
                      <span className={`inline-flex h-5 w-5 shrink-0 items-center justify-center rounded-md border ${on ? 'border-primary bg-primary text-white' : 'border-secondary'}`}>
                        {on && <Check size={13} aria-hidden />}
                      </span>
                      <span className={`truncate text-sm ${on ? 'text-text-primary' : 'text-muted'}`}>{label}</span>
                    </button>
                    {on && chapter.availableVersions.length > 1 && (
                      <div className="flex flex-wrap gap-1.5 pl-11" role="radiogroup" aria-label={label}>
                        {chapter.availableVersions.map((version) => {
                          const picked = entry?.version === version;
                          return (
                            <button
                              key={version}
                              type="button"
                              role="radio"
                              aria-checked={picked}
                              onClick={() => setSelection(chooseVersion(selection, chapter.chapterId, version))}
                              className={`cursor-pointer rounded-full border px-2.5 py-0.5 text-xs ${picked ? 'border-primary bg-primary text-white' : 'border-secondary text-text-secondary hover:border-primary/60'}`}
                            >
                              {versionLabel(version, tAll)}
                            </button>
                          );
                        })}
                      </div>
                    )}
                  </li>
                );
              })}
            </ul>
          </>
        )}
      </section>

      <Button fullWidth isLoading={exporting} loadingText={t('exporting')} disabled={chosen.length === 0} onClick={() => void startExport()}>
        {`${t('exportButton')} ${format.toUpperCase()}${chosen.length > 0 ? ` (${chosen.length})` : ''}`}
      </Button>
    </div>
  );
}
