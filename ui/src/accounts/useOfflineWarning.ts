import { useEffect, useState } from 'react';

import { getToken, offlineModeGet } from '../commands';

// What the sign-in screen says while the machine is offline and nobody is
// signed in: without a PIN here, the offline mode needs one online sign-in
// first; with the PIN of the last user, the local data can be unlocked.
export type OfflineWarning = 'none' | 'signInOnlineFirst' | 'unlockWithPin';

async function warningWhileOffline(): Promise<OfflineWarning> {
  if (await getToken().catch(() => null)) return 'none';
  try {
    const status = await offlineModeGet();
    return status.hasPin && status.lastUserId ? 'unlockWithPin' : 'signInOnlineFirst';
  } catch {
    return 'signInOnlineFirst';
  }
}

export function useOfflineWarning(): OfflineWarning {
  const [warning, setWarning] = useState<OfflineWarning>('none');

  useEffect(() => {
    let live = true;
    const offline = () => {
      warningWhileOffline()
        .then((found) => live && setWarning(found))
        .catch((failure: unknown) => console.error('Error checking first connection:', failure));
    };
    const online = () => setWarning('none');
    if (!navigator.onLine) offline();
    window.addEventListener('online', online);
    window.addEventListener('offline', offline);
    return () => {
      live = false;
      window.removeEventListener('online', online);
      window.removeEventListener('offline', offline);
    };
  }, []);

  return warning;
}
