import { useBook } from '../book/BookContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { CreditsBadge } from './CreditsBadge';
import { LanguageSegments } from './LanguageSegments';
import { OfflineToggle } from './OfflineToggle';
import { ThemeButton } from './ThemeButton';
import { UserMenu } from './UserMenu';

// The top bar of the main window. The book and version selectors join it
// with the books' screens.
export function TopBar() {
  const t = useTranslations('inkarnTopBar');
  const { book } = useBook();
  const { isCurrentlyOffline } = useOfflineMode();
  const showCredits = !isCurrentlyOffline() && book?.sorvaneEnabled !== false;
  return (
    <header className="relative flex h-14 shrink-0 items-center justify-between px-4">
      <div className="flex items-center gap-2.5">
        <img src="/velkora-logo-ico-only.png" alt={t('logoAlt')} width={24} height={24} className="h-6 w-6" />
        <span className="font-display text-lg tracking-wide text-text-primary">Inkarn</span>
      </div>
      {book && (
        <div className="pointer-events-none absolute inset-x-0 flex items-center justify-center gap-3">
          <span className="h-5 w-0.5 rounded bg-primary" />
          <span className="font-display text-text-primary">{book.title}</span>
          {book.subTitle && <span className="text-sm text-muted italic">{book.subTitle}</span>}
          <span className="h-5 w-0.5 rounded bg-primary" />
        </div>
      )}
      <div className="flex items-center gap-2">
        {showCredits && <CreditsBadge />}
        <OfflineToggle />
        <ThemeButton />
        <LanguageSegments />
        <UserMenu />
      </div>
    </header>
  );
}
