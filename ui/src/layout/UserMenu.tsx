import { LogOut, Settings } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { appSettings } from '../app/appSettings';
import { useTranslations } from '../i18n/useTranslations';
import { useSession } from '../session/SessionContext';
import { deleteCookie } from '../shared/cookies';
import { logoutAndOpenLogin, openExternal, openLoginWindow } from '../shell/loginWindow';

// The round button of the user. Without a user it opens the sign-in
// window: signing in from a page of this window itself would end on a
// reload of the sign-in page rather than on the application.
export function UserMenu() {
  const { session } = useSession();
  const { errorMessage } = useAlerts();
  const t = useTranslations('userMenu');
  const [open, setOpen] = useState(false);
  const menu = useRef<HTMLDivElement>(null);
  const user = session.user;

  useEffect(() => {
    if (!open) return;
    const closeOutside = (event: MouseEvent) => {
      if (!menu.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('mousedown', closeOutside);
    return () => document.removeEventListener('mousedown', closeOutside);
  }, [open]);

  const click = () => {
    if (!user) void openLoginWindow().catch(errorMessage);
    else setOpen((shown) => !shown);
  };

  return (
    <div ref={menu} className="relative" data-guide="user-dropdown">
      <button
        type="button"
        onClick={click}
        aria-haspopup={user ? 'menu' : undefined}
        aria-expanded={user ? open : undefined}
        aria-label={user?.username ?? 'Connexion'}
        className="flex h-9 w-9 items-center justify-center rounded-full bg-primary-dark font-display text-sm text-white shadow-sm transition-colors duration-200 hover:bg-primary"
      >
        {user?.username ? user.username.charAt(0).toUpperCase() : ''}
      </button>
      {open && user && (
        <div role="menu" className="absolute top-11 right-0 z-50 w-64 overflow-hidden rounded-xl border border-secondary bg-dark-background shadow-xl shadow-black/30">
          <div className="border-b border-secondary px-4 py-3">
            <p className="truncate font-bold text-text-primary">{user.username}</p>
            <p className="truncate text-sm text-muted">{user.email}</p>
          </div>
          <button
            type="button"
            role="menuitem"
            onClick={() => {
              setOpen(false);
              void openExternal(`${appSettings.baseUrl}settings`).catch(errorMessage);
            }}
            className="flex w-full items-center gap-3 px-4 py-2.5 text-left text-sm text-text-secondary hover:bg-secondary hover:text-text-primary"
          >
            <Settings size={16} aria-hidden />
            {t('settings')}
          </button>
          <button
            type="button"
            role="menuitem"
            onClick={() => {
              setOpen(false);
              deleteCookie('token');
              void logoutAndOpenLogin().catch(errorMessage);
            }}
            className="flex w-full items-center gap-3 px-4 py-2.5 text-left text-sm text-text-secondary hover:bg-secondary hover:text-error"
          >
            <LogOut size={16} aria-hidden />
            {t('logout')}
          </button>
        </div>
      )}
    </div>
  );
}
