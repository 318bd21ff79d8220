import { BookPlus, FileUp, Library, LoaderCircle, Sparkles, type LucideIcon } from 'lucide-react';
import { Suspense, lazy, useState } from 'react';

import { useTranslations } from '../i18n/useTranslations';
import { ModalDialog } from '../layout/ModalDialog';

const AddNewBookForm = lazy(() => import('./AddNewBookForm').then((module) => ({ default: module.AddNewBookForm })));
const ImportBookForm = lazy(() => import('./ImportBookForm').then((module) => ({ default: module.ImportBookForm })));
const AddNewSeriesForm = lazy(() => import('../series/AddNewSeriesForm').then((module) => ({ default: module.AddNewSeriesForm })));
const ShortStoryGenerator = lazy(() => import('../ai/ShortStoryGenerator').then((module) => ({ default: module.ShortStoryGenerator })));

type Option = 'createBook' | 'importBook' | 'createSeries' | 'generateShortStory';
const options: { option: Option; icon: LucideIcon }[] = [
  { option: 'createBook', icon: BookPlus },
  { option: 'importBook', icon: FileUp },
  { option: 'createSeries', icon: Library },
  { option: 'generateShortStory', icon: Sparkles },
];

// What the user may add to the library: a tile per kind of work, each
// replaced by its form; closing a form closes the whole dialog.
export function AddWorkDialog({ onClose }: { onClose: () => void }) {
  const t = useTranslations('addWork');
  const tc = useTranslations('common');
  const [chosen, setChosen] = useState<Option | null>(null);

  if (chosen) {
    return (
      <Suspense
        fallback={
          <div className="fixed inset-0 z-[800] flex items-center justify-center bg-black/60">
            <LoaderCircle size={32} className="animate-spin text-primary" aria-label="…" />
          </div>
        }
      >
        {chosen === 'createBook' && <AddNewBookForm onClose={onClose} />}
        {chosen === 'importBook' && <ImportBookForm onClose={onClose} />}
        {chosen === 'createSeries' && <AddNewSeriesForm onClose={onClose} />}
        {chosen === 'generateShortStory' && <ShortStoryGenerator onClose={onClose} />}
      </Suspense>
    );
  }

  return (
    <ModalDialog title={t('header.title')} size="lg" onClose={onClose} cancelText={tc('cancel')}>
      <p className="mb-5 text-text-secondary">{t('subtitle')}</p>
      <div className="grid gap-4 sm:grid-cols-2">
        {options.map(({ option, icon: Icon }) => (
          <button
            key={option}
            type="button"
            onClick={() => setChosen(option)}
            className="flex cursor-pointer flex-col gap-3 rounded-2xl border border-secondary bg-dark-background p-5 text-left transition-colors duration-200 hover:border-primary hover:bg-primary/5"
          >
            <span className="inline-flex h-11 w-11 items-center justify-center rounded-xl bg-primary/15 text-primary">
              <Icon size={22} strokeWidth={1.75} aria-hidden />
            </span>
            <span className="font-semibold text-text-primary">{t(`${option}.title`)}</span>
            <span className="text-sm leading-relaxed text-text-secondary">{t(`${option}.description`)}</span>
          </button>
        ))}
      </div>
    </ModalDialog>
  );
}
