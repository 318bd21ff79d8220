import { House, Settings } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';

import { useBook, useChapter } from '../book/BookContext';
import { BookSettingsDialog } from '../book-settings/BookSettingsDialog';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { BookSelector } from './BookSelector';
import { CreditsBadge } from './CreditsBadge';
import { IconButton } from './IconButton';
import { LanguageSegments } from './LanguageSegments';
import { OfflineToggle } from './OfflineToggle';
import { ThemeButton } from './ThemeButton';
import { UserMenu } from './UserMenu';
import { VersionSelector } from './VersionSelector';

// The top bar of the main window: the product, the open book's settings,
// home and the book and version selectors on the left, the open book's
// title in the centre, the user's controls on the right.
export function TopBar() {
  const t = useTranslations('inkarnTopBar');
  const tBar = useTranslations('controllerBar');
  const { book } = useBook();
  const { chapter } = useChapter();
  const { isCurrentlyOffline } = useOfflineMode();
  const navigate = useNavigate();
  const [settingsOpen, setSettingsOpen] = useState(false);
  const showCredits = !isCurrentlyOffline() && book?.sorvaneEnabled !== false;
  return (
    <header className="relative flex h-14 shrink-0 items-center justify-between px-4">
      <div className="relative z-10 flex shrink-0 items-center gap-2.5">
        <img src="/velkora-logo-ico-only.png" alt={t('logoAlt')} width={24} height={24} className="h-6 w-6" />
        <span className="font-display text-lg tracking-wide text-text-primary">Inkarn</span>
        {book && (
          <>
            <IconButton icon={Settings} size="sm" tooltip={tBar('bookSettings')} onClick={() => setSettingsOpen(true)} />
            <IconButton icon={House} size="sm" tooltip={tBar('home')} onClick={() => void navigate('/')} />
          </>
        )}
        <BookSelector />
        {chapter && <VersionSelector />}
      </div>
      {book && (
        // Between the two groups rather than over them: a long title or a
        // narrow window shortens the title instead of hiding it under the selectors.
        <div className="pointer-events-none flex min-w-0 flex-1 items-center justify-center gap-3 px-3">
          <span className="h-5 w-0.5 shrink-0 rounded bg-primary" />
          <span className="truncate font-display text-text-primary">{book.title}</span>
          {book.subTitle && <span className="truncate text-sm text-muted italic">{book.subTitle}</span>}
          <span className="h-5 w-0.5 shrink-0 rounded bg-primary" />
        </div>
      )}
      <div className="relative z-10 flex shrink-0 items-center gap-2">
        {showCredits && <CreditsBadge />}
        <OfflineToggle />
        <ThemeButton />
        <LanguageSegments />
        <UserMenu />
      </div>
      {settingsOpen && <BookSettingsDialog onClose={() => setSettingsOpen(false)} />}
    </header>
  );
}
