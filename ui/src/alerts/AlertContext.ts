import { createContext, useContext } from 'react';

export type AlertKind = 'success' | 'error' | 'info' | 'warning';

export interface Alert {
  id: string;
  kind: AlertKind;
  message: string;
}

export interface AlertOperations {
  successMessage(message: unknown): void;
  errorMessage(message: unknown): void;
  infoMessage(message: unknown): void;
  warningMessage(message: unknown): void;
}

const ignore = () => {};

// Outside any provider the operations do nothing.
export const AlertContext = createContext<AlertOperations>({
  successMessage: ignore,
  errorMessage: ignore,
  infoMessage: ignore,
  warningMessage: ignore,
});

export const useAlerts = () => useContext(AlertContext);

export const fallbackAlertText = 'Une erreur est survenue';

// A text is shown as it is, anything else by its text form; nothing at all
// gets the general failure text.
export function alertText(message: unknown): string {
  if (message === null || message === undefined) return fallbackAlertText;
  return typeof message === 'string' ? message : String(message);
}

// The current time in milliseconds, "-", then nine random base-36 characters.
export function newAlertId(now = Date.now(), random = Math.random): string {
  let suffix = '';
  while (suffix.length < 9) suffix += Math.floor(random() * 36).toString(36);
  return `${now}-${suffix}`;
}
