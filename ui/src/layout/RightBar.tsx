import { ExternalLink, Info, MessageSquare } from 'lucide-react';
import { useState } from 'react';

import { useBook } from '../book/BookContext';
import { useTranslations } from '../i18n/useTranslations';
import { AboutDialog } from './AboutDialog';
import { FeedbackDialog } from './FeedbackDialog';
import { IconButton } from './IconButton';

// The maker's page on the social network, opened by the web view.
const socialPage = 'https://www.facebook.com/velkora.inkarn';

// The right bar. Without a book: About, the maker's page and feedback. The
// editor components of a book come with the panels they open.
export function RightBar() {
  const t = useTranslations('composerRightBar.homeComponents');
  const { book } = useBook();
  const [dialog, setDialog] = useState<'about' | 'feedback' | null>(null);
  if (book) return null;
  return (
    <aside className="flex w-14 shrink-0 flex-col items-center gap-2 py-3">
      <IconButton icon={Info} tooltip={t('about.title')} onClick={() => setDialog('about')} />
      <IconButton icon={ExternalLink} tooltip={t('facebook.title')} onClick={() => window.open(socialPage, '_blank')} />
      <IconButton icon={MessageSquare} tooltip={t('discord.title')} onClick={() => setDialog('feedback')} />
      {dialog === 'about' && <AboutDialog onClose={() => setDialog(null)} />}
      {dialog === 'feedback' && <FeedbackDialog onClose={() => setDialog(null)} />}
    </aside>
  );
}
