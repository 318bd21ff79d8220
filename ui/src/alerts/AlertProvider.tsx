import { useCallback, useMemo, useState, type ReactNode } from 'react';

import { AlertContext, alertText, newAlertId, type Alert, type AlertKind, type AlertOperations } from './AlertContext';
import { AlertStack } from './AlertStack';

// The notifications of the `main` window: every operation appends one; no
// limit, no merging of equal messages.
export function AlertProvider({ children }: { children: ReactNode }) {
  const [alerts, setAlerts] = useState<Alert[]>([]);

  const add = useCallback((kind: AlertKind, message: unknown) => {
    setAlerts((current) => [...current, { id: newAlertId(), kind, message: alertText(message) }]);
  }, []);
  const close = useCallback((id: string) => setAlerts((current) => current.filter((alert) => alert.id !== id)), []);

  const operations = useMemo<AlertOperations>(
    () => ({
      successMessage: (message) => add('success', message),
      errorMessage: (message) => add('error', message),
      infoMessage: (message) => add('info', message),
      warningMessage: (message) => add('warning', message),
    }),
    [add],
  );

  return (
    <AlertContext.Provider value={operations}>
      {children}
      <AlertStack alerts={alerts} onClose={close} />
    </AlertContext.Provider>
  );
}
