import { useEffect, useState } from 'react';

import { getToken } from '../commands';

// Shown when the machine is offline and no account has signed in here yet:
// the offline mode needs one online sign-in first.
export function useOfflineWarning(): boolean {
  const [shown, setShown] = useState(false);

  useEffect(() => {
    let live = true;
    getToken()
      .then((token) => {
        if (live && !token && !navigator.onLine) setShown(true);
      })
      .catch((failure: unknown) => console.error('Error checking first connection:', failure));
    const online = () => setShown(false);
    const offline = () => {
      getToken()
        .then((token) => live && setShown(!token))
        .catch(() => live && setShown(true));
    };
    window.addEventListener('online', online);
    window.addEventListener('offline', offline);
    return () => {
      live = false;
      window.removeEventListener('online', online);
      window.removeEventListener('offline', offline);
    };
  }, []);

  return shown;
}
