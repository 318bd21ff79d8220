import { useEffect, useState } from 'react';

import { getToken, offlineModeGet } from '../commands';

// What the sign-in screen says while the machine is offline and nobody is
// signed in: without a PIN here, the offline mode needs one online sign-in
// first; with the PIN of the last user, the local data can be unlocked.
export type OfflineWarning = 'none' | 'signInOnlineFirst' | 'unlockWithPin';

async function currentWarning(): Promise<OfflineWarning> {
  const token = await getToken().catch(() => null);
  if (token || navigator.onLine) return 'none';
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
    const check = () => {
      currentWarning()
        .then((found) => live && setWarning(found))
        .catch((failure: unknown) => console.error('Error checking first connection:', failure));
    };
    const online = () => setWarning('none');
    check();
    window.addEventListener('online', online);
    window.addEventListener('offline', check);
    return () => {
      live = false;
      window.removeEventListener('online', online);
      window.removeEventListener('offline', check);
    };
  }, []);

  return warning;
}
