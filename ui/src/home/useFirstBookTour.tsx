import { Trash2 } from 'lucide-react';
import { useCallback, useEffect, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { getPlatform, offlineModeGet } from '../commands';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import type { TourStep } from '../startup/GuidedTour';
import { isTourFinished, tourStorageKey, withTourFinished } from '../startup/tourRecords';
import { useWebService } from '../api/useWebService';

const firstBookTour = 'new-first-book';
const homeTour = 'home-basic';

// The tour shown once the library holds its first work, after the home
// tour and once a PIN is set.
export function useFirstBookTour(hasEntries: boolean) {
  const t = useTranslations('bookList');
  const { errorMessage } = useAlerts();
  const { session, setSession } = useSession();
  const { isCurrentlyOffline } = useOfflineMode();
  const server = useWebService();
  const [showing, setShowing] = useState(false);
  const [checks, setChecks] = useState(0);

  useEffect(() => {
    const again = () => setChecks((count) => count + 1);
    window.addEventListener('guide-tour-home-basic-done', again);
    window.addEventListener('pin-setup-done', again);
    return () => {
      window.removeEventListener('guide-tour-home-basic-done', again);
      window.removeEventListener('pin-setup-done', again);
    };
  }, []);

  const guideTour = session.user?.guideTour;
  useEffect(() => {
    if (!hasEntries) return setShowing(false);
    let cancelled = false;
    void (async () => {
      try {
        const { hasPin } = await offlineModeGet();
        const offline = isCurrentlyOffline();
        const done = (id: string) => (offline ? localStorage.getItem(tourStorageKey(id)) === 'true' : isTourFinished(guideTour, id));
        if (!cancelled) setShowing(hasPin === true && done(homeTour) && !done(firstBookTour));
      } catch {
        if (!cancelled) setShowing(false);
      }
    })();
    return () => {
      cancelled = true;
    };
    // the offline test of the moment is read, not watched
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [hasEntries, guideTour, checks]);

  const complete = useCallback(async () => {
    if (isCurrentlyOffline()) {
      localStorage.setItem(tourStorageKey(firstBookTour), 'true');
      return setShowing(false);
    }
    try {
      const plateforme = await getPlatform();
      if ((await server.post('logs/tour', { plateforme, tour: firstBookTour })) !== true) return;
      localStorage.setItem(tourStorageKey(firstBookTour), 'true');
      if (session.user) setSession({ ...session, user: { ...session.user, guideTour: withTourFinished(session.user.guideTour, firstBookTour) } });
      setShowing(false);
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errorBooksFetch'));
    }
  }, [isCurrentlyOffline, server, session, setSession, errorMessage, t]);

  const steps: TourStep[] = [
    { id: 0, title: `${t('guideStep0Title')} ${session.user?.username ?? ''}`, content: t('guideStep0Content'), x: 50, y: 50 },
    { id: 1, title: t('guideStep1Title'), content: t('guideStep1Content'), targetSelector: '[data-guide="book-card"]', position: 'left' },
    {
      id: 2,
      title: t('guideStep2Title'),
      content: (
        <span>
          <Trash2 size={14} className="mr-1 inline text-error" aria-hidden />
          {t('guideStep2ContentTrash')}
        </span>
      ),
      targetSelector: '[data-guide="bottom-book-card"]',
      position: 'left',
    },
  ];

  return { showing, steps, complete, close: () => setShowing(false) };
}
