import { useCallback } from 'react';

import { applySeriesTombstones, getTombstonesSince, syncSaveSeries, syncSeriesToClient, syncSeriesToServer, uploadSeriesToServer } from '../commands/sync';
import { useTranslations } from '../i18n/useTranslations';
import { readLocalSeriesSummaries } from './localSummaries';
import { useSyncedSeries } from './SyncContexts';
import type { SeriesSyncCompare } from './syncDiff';
import { syncRoads } from './syncRoads';
import { useKindSync, type FailureKey } from './useKindSync';

type Arg<F extends (...args: never[]) => unknown> = Parameters<F>[0];

const seriesRoads = {
  summariesPath: 'series/synced',
  summariesKey: 'series',
  readLocal: readLocalSeriesSummaries,
  localTombstones: getTombstonesSince,
  applyTombstones: syncRoads.seriesTombstones ? applySeriesTombstones : null,
  gatherWhole: uploadSeriesToServer,
  uploadPath: 'series/sync/upload',
  uploadKey: 'series',
  downloadPath: 'series/sync/download',
  downloadQuery: 'seriesId',
  storeWhole: (set: unknown) => syncSaveSeries(set as Arg<typeof syncSaveSeries>),
  fromServerPath: 'series/sync/server-to-client',
  fromServerKey: 'seriesToSync',
  applyFromServer: (set: unknown) => syncSeriesToClient(set as Arg<typeof syncSeriesToClient>),
  // the whole series goes up, whatever the comparison names
  gatherForServer: (compare: SeriesSyncCompare) => syncSeriesToServer(compare.id),
  toServerPath: 'series/sync/client-to-server',
  toServerKey: 'series',
  unlistedToServerSucceeds: true,
};

// The series twin of useBookSync. No control of the library starts a whole
// series transfer; the passes run by themselves (AutoSync).
export function useSeriesSync() {
  const t = useTranslations('seriesCard');
  const series = useSyncedSeries();
  const failureText = useCallback((key: FailureKey) => t(key), [t]);
  const sync = useKindSync(
    {
      server: [series.serverSyncedSeries, series.setServerSyncedSeries],
      local: [series.localSyncedSeries, series.setLocalSyncedSeries],
      toSyncFromServer: [series.seriesToSyncFromServer, series.setSeriesToSyncFromServer],
      toSyncToServer: [series.seriesToSyncToServer, series.setSeriesToSyncToServer],
      serverOnly: [series.serverOnlySeries, series.setServerOnlySeries],
      localOnly: [series.localOnlySeries, series.setLocalOnlySeries],
    },
    seriesRoads,
    failureText,
  );
  return {
    ...sync,
    refreshSeries: sync.refresh,
    localOnlySeries: series.localOnlySeries,
    serverOnlySeries: series.serverOnlySeries,
    seriesToSyncToServer: series.seriesToSyncToServer,
    seriesToSyncFromServer: series.seriesToSyncFromServer,
  };
}
