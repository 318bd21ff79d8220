import { useEffect, useState, type ReactNode } from 'react';
import { useLocation } from 'react-router';

import { BookContext, ChapterContext, CreditsContext, type OpenBook } from '../book/BookContext';
import type { ChapterProps } from '../commands/records/chapters';
import { SharedEditorProvider } from '../editor/SharedEditor';
import { UnsavedChangesProvider } from '../editor/UnsavedChanges';
import { FooterBar } from '../layout/FooterBar';
import { LeftBar } from '../layout/LeftBar';
import { RightBar } from '../layout/RightBar';
import { TopBar } from '../layout/TopBar';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { PinSetupDialog } from '../offline/PinSetupDialog';
import { PinVerifyDialog } from '../offline/PinVerifyDialog';
import { SessionContext } from '../session/SessionContext';
import { useSessionBootstrap } from '../session/useSessionBootstrap';
import { AutoSync } from '../sync/AutoSync';
import { OperationQueue, SyncedBooksContext, SyncedSeriesContext } from '../sync/SyncContexts';
import { useOperationQueueRunner } from '../sync/useOperationQueueRunner';
import { useSyncedLists } from '../sync/useSyncedLists';
import { LoadingScreen } from './LoadingScreen';
import { pickStartupDialog } from './startupDialog';
import { ChangelogDialog } from '../startup/ChangelogDialog';
import { GuidedTour } from '../startup/GuidedTour';
import { TermsDialog } from '../startup/TermsDialog';
import { useTermsAndHomeTour } from '../startup/useTermsAndHomeTour';


// The main window's frame: the restored session and every context the
// screens read, the bars around the content area, and at most one
// start-up dialog over it.
export function AppShell({ children }: { children: ReactNode }) {
  const boot = useSessionBootstrap();
  const { session } = boot;
  const [book, setBook] = useState<OpenBook | null>(null);
  const [chapter, setChapter] = useState<ChapterProps | undefined>(undefined);
  const operations = useOperationQueueRunner();
  const synced = useSyncedLists();
  const { isCurrentlyOffline } = useOfflineMode();
  const { pathname } = useLocation();
  const tour = useTermsAndHomeTour(session, boot.setSession);
  const [changelogDone, setChangelogDone] = useState(false);

  // Home: the bars go back to their form without a book.
  useEffect(() => {
    if (pathname === '/') {
      setBook(null);
      setChapter(undefined);
    }
  }, [pathname]);

  if (boot.isLoading) return <LoadingScreen startupError={boot.startupError} />;

  const offline = isCurrentlyOffline();
  const dialog = pickStartupDialog({
    offline,
    showPinVerify: boot.showPinVerify,
    // the accepted state of the restored record holds until the hook has read it
    termsAccepted: tour.isTermsAccepted || session.user?.termsAccepted === true,
    showPinSetup: boot.showPinSetup,
    changelogDone,
    homeStepsGuide: tour.homeStepsGuide,
  });
  const closePinSetup = () => {
    boot.setShowPinSetup(false);
    window.dispatchEvent(new Event('pin-setup-done'));
  };

  return (
    <SessionContext.Provider value={{ session, setSession: boot.setSession }}>
      <CreditsContext.Provider
        value={{
          totalCredits: boot.currentCredits,
          totalPrice: boot.amountSpent,
          setTotalCredits: boot.setCurrentCredits,
          setTotalPrice: boot.setAmountSpent,
        }}
      >
        <BookContext.Provider value={{ book, setBook }}>
          <ChapterContext.Provider value={{ chapter, setChapter }}>
            <SharedEditorProvider>
              <UnsavedChangesProvider>
              <OperationQueue.Provider value={operations}>
                <SyncedBooksContext.Provider value={synced.books}>
                  <SyncedSeriesContext.Provider value={synced.series}>
                    <AutoSync />
                    <div className="flex h-full flex-col bg-tertiary font-lora text-text-primary">
                      <TopBar />
                      <div className="flex min-h-0 flex-1 overflow-hidden">
                        <LeftBar />
                        <main className="m-2 min-w-0 flex-1 overflow-hidden rounded-2xl bg-darkest-background">{children}</main>
                        <RightBar />
                      </div>
                      <FooterBar />
                    </div>
                    {dialog === 'pinVerify' && <PinVerifyDialog onSuccess={boot.handlePinVerifySuccess} onCancel={() => {}} />}
                    {dialog === 'terms' && <TermsDialog onAccept={() => void tour.handleTermsAcceptance()} />}
                    {dialog === 'changelog' && <ChangelogDialog onDone={() => setChangelogDone(true)} />}
                    {dialog === 'homeTour' && (
                      <GuidedTour stepId={0} steps={tour.homeSteps} onComplete={() => void tour.handleHomeTour()} onClose={() => tour.setHomeStepsGuide(false)} />
                    )}
                    {dialog === 'pinSetup' && <PinSetupDialog showOnFirstLogin onClose={closePinSetup} onSuccess={closePinSetup} />}
                  </SyncedSeriesContext.Provider>
                </SyncedBooksContext.Provider>
              </OperationQueue.Provider>
              </UnsavedChangesProvider>
            </SharedEditorProvider>
          </ChapterContext.Provider>
        </BookContext.Provider>
      </CreditsContext.Provider>
    </SessionContext.Provider>
  );
}
