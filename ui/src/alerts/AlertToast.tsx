import { CircleAlert, CircleCheckBig, Info, TriangleAlert, X, type LucideIcon } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';

import type { AlertKind } from './AlertContext';

export const toastLifetimeMs = 4800;
export const toastExitMs = 300;

const looks: Record<AlertKind, { icon: LucideIcon; colour: string }> = {
  success: { icon: CircleCheckBig, colour: 'text-success border-success' },
  error: { icon: CircleAlert, colour: 'text-error border-error' },
  info: { icon: Info, colour: 'text-info border-info' },
  warning: { icon: TriangleAlert, colour: 'text-warning border-warning' },
};

interface Props {
  kind: AlertKind;
  message: string;
  onClose: () => void;
}

// One notification: slides in, stays 4.8 s (or until its close button),
// slides out, then asks to be closed.
export function AlertToast({ kind, message, onClose }: Props) {
  const [shown, setShown] = useState(false);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  const leaving = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const leave = () => {
    setShown(false);
    if (leaving.current === undefined) leaving.current = setTimeout(() => closeRef.current(), toastExitMs);
  };

  useEffect(() => {
    const entering = requestAnimationFrame(() => setShown(true));
    const expiry = setTimeout(leave, toastLifetimeMs);
    return () => {
      cancelAnimationFrame(entering);
      clearTimeout(expiry);
      clearTimeout(leaving.current);
    };
  }, []);

  const { icon: Icon, colour } = looks[kind];
  return (
    <div
      role={kind === 'error' ? 'alert' : 'status'}
      data-kind={kind}
      className={`flex w-full max-w-sm items-start gap-3 rounded-xl border-l-4 bg-darkest-background px-4 py-3 shadow-lg shadow-black/30 transition-all duration-300 ease-in-out ${colour} ${
        shown ? 'translate-x-0 opacity-100' : 'translate-x-full opacity-0'
      }`}
    >
      <Icon size={20} className="mt-0.5 shrink-0" aria-hidden />
      <p className="flex-1 text-sm font-medium break-words text-text-primary">{message}</p>
      <button type="button" onClick={leave} aria-label="Fermer" className="shrink-0 text-muted transition-colors hover:text-text-primary">
        <X size={16} aria-hidden />
      </button>
    </div>
  );
}
