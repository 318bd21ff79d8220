import { ExternalLink, Info, LoaderCircle, MessageSquare } from 'lucide-react';
import { Suspense, useState } from 'react';

import { useBook } from '../book/BookContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { AboutDialog } from './AboutDialog';
import { shownEditorComponents } from './editorComponents';
import { FeedbackDialog } from './FeedbackDialog';
import { IconButton } from './IconButton';
import { SidePanel } from './SidePanel';
import { useBookPanel } from './useBookPanel';

// The maker's page on the social network, opened by the web view.
const socialPage = 'https://www.facebook.com/velkora.inkarn';

// The right bar: the editor components of the open book with their side
// panel, or on the home screen About, the maker's page and feedback.
export function RightBar() {
  const t = useTranslations();
  const { book } = useBook();
  const { isCurrentlyOffline } = useOfflineMode();
  const [openId, setOpenId] = useBookPanel<number>();
  if (!book) return <HomeComponents />;

  const shown = shownEditorComponents(book, isCurrentlyOffline());
  // A component that is no longer offered (gone offline, tool switched off)
  // takes its panel with it.
  const open = shown.find((component) => component.id === openId);
  return (
    <aside className="flex shrink-0">
      {open && (
        <SidePanel icon={open.icon} title={t(open.titleKey)} onClose={() => setOpenId(null)} className="w-[450px]">
          <Suspense key={open.id} fallback={<PanelSpinner />}>
            <open.panel />
          </Suspense>
        </SidePanel>
      )}
      <div className="flex w-14 flex-col items-center gap-2 py-3">
        {shown.map((component) => (
          <IconButton
            key={component.id}
            icon={component.icon}
            tooltip={t(component.titleKey)}
            selected={component === open}
            onClick={() => setOpenId(component === open ? null : component.id)}
          />
        ))}
      </div>
    </aside>
  );
}

function PanelSpinner() {
  return (
    <div role="status" aria-busy="true" className="flex h-full items-center justify-center py-10">
      <LoaderCircle size={24} className="animate-spin text-primary" aria-hidden />
    </div>
  );
}

// Without a book: each opens its dialog or page, never the side panel.
function HomeComponents() {
  const t = useTranslations('composerRightBar.homeComponents');
  const [dialog, setDialog] = useState<'about' | 'feedback' | null>(null);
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
