// The pieces of the story page: a card that opens on its header, the list
// of a place's chapter links with its chapter selector, and small inputs.
import { ChevronDown, ChevronRight, Plus, Trash2, type LucideIcon } from 'lucide-react';
import { useState, type ReactNode } from 'react';

import type { ActChapter, StoryChapter } from '../commands/records/story';
import { useTranslations } from '../i18n/useTranslations';

export function Card({ title, icon: Icon, children }: { title: string; icon: LucideIcon; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  return (
    <section className="rounded-xl border border-secondary bg-tertiary/40" data-card={title}>
      <button type="button" className="flex w-full items-center gap-2 px-4 py-3 text-left font-semibold text-text-primary"
        onClick={() => setOpen((o) => !o)} aria-expanded={open}>
        <Icon className="h-4 w-4 text-primary" />
        <span className="flex-1">{title}</span>
        {open ? <ChevronDown className="h-4 w-4" /> : <ChevronRight className="h-4 w-4" />}
      </button>
      {open && <div className="flex flex-col gap-3 px-4 pb-4">{children}</div>}
    </section>
  );
}

export const inputClass =
  'w-full rounded-lg border border-secondary bg-dark-background px-3 py-2 text-sm text-text-primary placeholder:text-muted';

export function IconAction({ icon: Icon, label, onClick, disabled }: { icon: LucideIcon; label: string; onClick: () => void; disabled?: boolean }) {
  return (
    <button type="button" aria-label={label} title={label} disabled={disabled} onClick={onClick}
      className="rounded-lg p-2 text-muted hover:bg-primary/10 hover:text-primary disabled:opacity-40 disabled:hover:bg-transparent">
      <Icon className="h-4 w-4" />
    </button>
  );
}

// An input with an add button, off while the text is blank or a call runs.
export function AddRow({ placeholder, onAdd, busy, label }: { placeholder: string; onAdd: (text: string) => Promise<boolean>; busy: boolean; label: string }) {
  const [text, setText] = useState('');
  return (
    <div className="flex items-center gap-2">
      <input className={inputClass} placeholder={placeholder} value={text} onChange={(e) => setText(e.target.value)} />
      <IconAction icon={Plus} label={label} disabled={busy || text.trim() === ''}
        onClick={() => void onAdd(text).then((added) => added && setText(''))} />
    </div>
  );
}

interface LinkListProps {
  links: ActChapter[];
  chapters: StoryChapter[];
  chosen: string;
  onChoose: (chapterId: string) => void;
  onLink: () => void;
  onUnlink: (link: ActChapter) => void;
  onSummary: (link: ActChapter, summary: string) => void;
  // The add button's call, and each link's removal, while pending.
  busy: boolean;
  unlinking: (link: ActChapter) => boolean;
}

// A place's links, each with its summary, and the selector to add one.
export function LinkList({ links, chapters, chosen, onChoose, onLink, onUnlink, onSummary, busy, unlinking }: LinkListProps) {
  const t = useTranslations('actComponent');
  return (
    <div className="flex flex-col gap-2">
      <h4 className="text-xs font-semibold uppercase text-muted">{t('chapters')}</h4>
      {links.length === 0 && <p className="text-sm text-muted">{t('noLinkedChapter')}</p>}
      {links.map((link) => (
        <div key={link.chapterInfoId} className="rounded-lg border border-secondary p-2" data-link={link.chapterInfoId}>
          <div className="flex items-center justify-between text-sm text-text-primary">
            <span>{link.title}</span>
            <button type="button" className="text-xs text-error disabled:opacity-40" disabled={unlinking(link)} onClick={() => onUnlink(link)}>
              {t('remove')}
            </button>
          </div>
          <textarea className={inputClass} rows={2} placeholder={t('chapterSummaryPlaceholder')} value={link.summary}
            onChange={(e) => onSummary(link, e.target.value)} />
        </div>
      ))}
      <div className="flex items-center gap-2">
        <select className={inputClass} value={chosen} onChange={(e) => onChoose(e.target.value)} aria-label={t('selectChapterPlaceholder')}>
          <option value="0">{t('selectChapterPlaceholder')}</option>
          {chapters.map((c) => (
            <option key={c.chapterId} value={c.chapterId}>{`${c.chapterOrder}. ${c.title}`}</option>
          ))}
        </select>
        <IconAction icon={Plus} label={t('chapters')} disabled={busy || chosen === ''} onClick={onLink} />
      </div>
    </div>
  );
}

export function DeleteButton({ label, onClick, disabled }: { label: string; onClick: () => void; disabled?: boolean }) {
  return <IconAction icon={Trash2} label={label} onClick={onClick} disabled={disabled} />;
}
