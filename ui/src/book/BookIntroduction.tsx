import { BookOpen, FileText, PenLine, type LucideIcon } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';

import { useAlerts } from '../alerts/AlertContext';
import { chapterPath } from '../chapters/chapterPath';
import { useChapterChannel } from '../chapters/useChapterChannel';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { useBook } from './BookContext';

function StartCard({ icon: Icon, title, description, disabled, onChoose }: { icon: LucideIcon; title: string; description: string; disabled: boolean; onChoose: () => void }) {
  return (
    <button
      type="button"
      disabled={disabled}
      onClick={onChoose}
      className="group flex flex-1 flex-col items-start gap-3 rounded-2xl border border-secondary bg-tertiary p-6 text-left transition-all duration-200 enabled:cursor-pointer enabled:hover:-translate-y-0.5 enabled:hover:border-primary/60 enabled:hover:shadow-feature-hover disabled:opacity-60"
    >
      <span className="flex h-11 w-11 items-center justify-center rounded-xl bg-primary/15 text-primary">
        <Icon size={22} strokeWidth={1.8} aria-hidden />
      </span>
      <span className="font-display text-lg text-text-primary">{title}</span>
      <span className="text-sm leading-relaxed text-text-secondary">{description}</span>
    </button>
  );
}

// A book without chapters: start with the first chapter or with the sheet.
export function BookIntroduction() {
  const t = useTranslations('inkarnIntroduction');
  const tc = useTranslations('inkarnChapterComponent');
  const { book } = useBook();
  const channel = useChapterChannel();
  const { errorMessage } = useAlerts();
  const navigate = useNavigate();
  const [creating, setCreating] = useState(false);

  const create = async (sheet: boolean) => {
    if (!book || creating) return;
    setCreating(true);
    const title = sheet ? book.title : t('createChapter.defaultTitle');
    try {
      const chapterId = await channel.addChapter(title, sheet ? -1 : 1);
      if (!chapterId) {
        errorMessage(tc('errorChapterSubmit', { chapterName: title }));
        setCreating(false);
        return;
      }
      navigate(chapterPath(book.bookId, chapterId));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? tc('errorChapterSubmit', { chapterName: title }));
      setCreating(false);
    }
  };

  return (
    <section className="flex h-full items-center justify-center overflow-y-auto p-8" data-testid="book-introduction">
      <div className="flex w-full max-w-3xl flex-col items-center gap-6 text-center">
        <span className="flex h-16 w-16 items-center justify-center rounded-2xl bg-primary/15 text-primary">
          <BookOpen size={32} strokeWidth={1.6} aria-hidden />
        </span>
        <h1 className="font-display text-3xl text-text-primary">{t('welcomeTitle')}</h1>
        <p className="max-w-xl text-text-secondary">{t('intro')}</p>
        <div className="mt-2 flex w-full flex-col gap-4 sm:flex-row">
          <StartCard icon={PenLine} title={t('createChapter.title')} description={t('createChapter.description')} disabled={creating} onChoose={() => void create(false)} />
          <StartCard icon={FileText} title={t('createSheet.title')} description={t('createSheet.description')} disabled={creating} onChoose={() => void create(true)} />
        </div>
      </div>
    </section>
  );
}
