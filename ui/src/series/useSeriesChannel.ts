import { useCallback } from 'react';

import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSyncedSeries } from '../sync/SyncContexts';

// Whether a series' calls go to the local database: offline, and online for
// a series the server does not know (kept only here), which the service
// would refuse.
export function useSeriesIsLocal() {
  const { isCurrentlyOffline } = useOfflineMode();
  const { localOnlySeries } = useSyncedSeries();
  return useCallback(
    (seriesId: string, knownLocal = false) => isCurrentlyOffline() || knownLocal || localOnlySeries.some((series) => series.id === seriesId),
    [isCurrentlyOffline, localOnlySeries],
  );
}
