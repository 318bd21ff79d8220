import { useCallback, useEffect, useMemo, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { apiGet, apiPost } from '../api';
import { getPlatform } from '../commands';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import type { Session } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import type { TourStep } from './GuidedTour';
import { isTourFinished, tourIds, tourStorageKey, withTourFinished } from './tourRecords';

const homeTour = 'home-basic';

// The terms state and the home tour of the signed-in user, at every change
// of the session.
export function useTermsAndHomeTour(session: Session, setSession: (session: Session) => void) {
  const t = useTranslations('homePage');
  const { errorMessage } = useAlerts();
  const { lang } = useLang();
  const { isCurrentlyOffline } = useOfflineMode();
  const [isTermsAccepted, setTermsAccepted] = useState(false);
  const [homeStepsGuide, setHomeStepsGuide] = useState(false);

  useEffect(() => {
    if (isCurrentlyOffline()) {
      setTermsAccepted(true);
      setHomeStepsGuide(localStorage.getItem(tourStorageKey(homeTour)) !== 'true');
      return;
    }
    if (!session.isConnected || !session.user) return;
    setTermsAccepted(session.user.termsAccepted === true);
    for (const id of tourIds) localStorage.setItem(tourStorageKey(id), String(isTourFinished(session.user.guideTour, id)));
    setHomeStepsGuide(!isTourFinished(session.user.guideTour, homeTour));
    // the offline test of the moment is read, not watched
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [session]);

  const handleTermsAcceptance = useCallback(async () => {
    try {
      const version = await apiGet('user/terms/version', session.accessToken, lang);
      const accepted = await apiPost('user/terms/accept', { version }, session.accessToken, lang);
      if (accepted && session.user) {
        setTermsAccepted(true);
        setHomeStepsGuide(true);
        setSession({ ...session, user: { ...session.user, termsAccepted: true } });
      } else {
        errorMessage(t('errors.termsAcceptError'));
      }
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errors.termsAcceptError'));
    }
  }, [session, setSession, lang, errorMessage, t]);

  const handleHomeTour = useCallback(async () => {
    if (isCurrentlyOffline()) {
      localStorage.setItem(tourStorageKey(homeTour), 'true');
      setHomeStepsGuide(false);
      window.dispatchEvent(new Event('guide-tour-home-basic-done'));
      return;
    }
    try {
      const plateforme = await getPlatform();
      const recorded = await apiPost('logs/tour', { plateforme, tour: homeTour }, session.accessToken, lang);
      if (!recorded) return;
      localStorage.setItem(tourStorageKey(homeTour), 'true');
      if (session.user) setSession({ ...session, user: { ...session.user, guideTour: withTourFinished(session.user.guideTour, homeTour) } });
      setHomeStepsGuide(false);
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errors.termsError'));
    }
  }, [session, setSession, lang, errorMessage, t, isCurrentlyOffline]);

  const homeSteps = useMemo<TourStep[]>(
    () => [
      {
        id: 0,
        title: t('guide.welcome', { name: session.user?.username ?? '' }),
        content: <Paragraphs texts={[t('guide.step0.description1'), t('guide.step0.description2')]} />,
        x: 50,
        y: 50,
      },
      { id: 1, title: t('guide.step1.title'), content: t('guide.step1.description'), targetSelector: '[data-guide="search-bar"]', position: 'bottom' },
      { id: 2, title: t('guide.step2.title'), content: t('guide.step2.description'), targetSelector: '[data-guide="user-dropdown"]', position: 'auto' },
      { id: 3, title: t('guide.step3.title'), content: <Paragraphs texts={[t('guide.step3.description1'), t('guide.step3.description2')]} /> },
    ],
    [t, session.user?.username],
  );

  return { isTermsAccepted, homeStepsGuide, setHomeStepsGuide, handleTermsAcceptance, handleHomeTour, homeSteps };
}

function Paragraphs({ texts }: { texts: string[] }) {
  return (
    <div className="flex flex-col gap-3">
      {texts.map((text) => (
        <p key={text}>{text}</p>
      ))}
    </div>
  );
}
