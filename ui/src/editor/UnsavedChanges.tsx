import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';

import { ConfirmDialog } from '../components/ConfirmDialog';
import { useTranslations } from '../i18n/useTranslations';

// What the open chapter screen tells about its document.
export interface DocumentGuard {
  hasUnsavedChanges: () => boolean;
  // true once saved
  save: () => Promise<boolean>;
}

interface UnsavedChangesState {
  setGuard: (guard: DocumentGuard | null) => void;
  // Before the open document is replaced: asks whether to save its unsaved
  // changes, and answers whether the move may go on (false when the save
  // was asked for and failed, so nothing is lost).
  confirmLeaving: () => Promise<boolean>;
}

const UnsavedChangesContext = createContext<UnsavedChangesState>({ setGuard: () => {}, confirmLeaving: async () => true });
export const useUnsavedChanges = () => useContext(UnsavedChangesContext);

export function UnsavedChangesProvider({ children }: { children: ReactNode }) {
  const t = useTranslations('editor.unsaved');
  const guard = useRef<DocumentGuard | null>(null);
  const [question, setQuestion] = useState<((save: boolean) => void) | null>(null);

  const setGuard = useCallback((next: DocumentGuard | null) => {
    guard.current = next;
  }, []);

  const confirmLeaving = useCallback(async () => {
    const current = guard.current;
    if (!current?.hasUnsavedChanges()) return true;
    const wantsSave = await new Promise<boolean>((resolve) => setQuestion(() => resolve));
    setQuestion(null);
    return wantsSave ? current.save() : true;
  }, []);

  // Closing the window or reloading the page with unsaved changes: the
  // engine's own question, the only one a closing page may ask.
  useEffect(() => {
    const warn = (event: BeforeUnloadEvent) => {
      if (!guard.current?.hasUnsavedChanges()) return;
      event.preventDefault();
      event.returnValue = '';
    };
    window.addEventListener('beforeunload', warn);
    return () => window.removeEventListener('beforeunload', warn);
  }, []);

  const value = useMemo(() => ({ setGuard, confirmLeaving }), [setGuard, confirmLeaving]);
  return (
    <UnsavedChangesContext.Provider value={value}>
      {children}
      {question && (
        <ConfirmDialog
          type="alert"
          title={t('title')}
          message={t('message')}
          confirmText={t('save')}
          cancelText={t('discard')}
          onConfirm={() => question(true)}
          onCancel={() => question(false)}
        />
      )}
    </UnsavedChangesContext.Provider>
  );
}
