import { createPortal } from 'react-dom';

import type { Alert } from './AlertContext';
import { AlertToast } from './AlertToast';

// The notifications in the page's top right corner, newest at the bottom,
// each entering 50 ms after the one before it. Clicks pass through the
// stack everywhere but on the notifications.
export function AlertStack({ alerts, onClose }: { alerts: Alert[]; onClose: (id: string) => void }) {
  return createPortal(
    <div className="pointer-events-none fixed top-4 right-4 z-[1000] flex w-96 max-w-[calc(100vw-2rem)] flex-col items-end gap-2">
      {alerts.map((alert, index) => (
        <div
          key={alert.id}
          className="pointer-events-auto w-full"
          style={{ animation: 'alert-slide-in 0.3s ease-out backwards', animationDelay: `${index * 50}ms` }}
        >
          <AlertToast kind={alert.kind} message={alert.message} onClose={() => onClose(alert.id)} />
        </div>
      ))}
    </div>,
    document.body,
  );
}
