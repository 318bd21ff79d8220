// The synchronisation actions of one kind (books or series), written once:
// the whole upload and download, the from-server and to-server passes of
// one item and of every listed item, and the refresh of the summaries.
// useBookSync and useSeriesSync give each kind its roads and texts.
import { useCallback, type Dispatch, type SetStateAction } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import type { TombstoneInput, TombstoneRecord } from '../commands/records/sync';
import { useWebService } from '../api/useWebService';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { messageOf } from '../shared/messageOf';
import { readLastOnline, stampBefore } from './lastOnlineStamp';
import { refreshSummaries } from './summaryRefresh';

type List<T> = [T[], Dispatch<SetStateAction<T[]>>];

export interface KindLists<Summary, Compare> {
  server: List<Summary>;
  local: List<Summary>;
  toSyncFromServer: List<Compare>;
  toSyncToServer: List<Compare>;
  serverOnly: List<Summary>;
  localOnly: List<Summary>;
}

export interface KindRoads<Summary, Compare> {
  summariesPath: string;
  summariesKey: string;
  readLocal: () => Promise<Summary[]>;
  localTombstones: (since: number) => Promise<TombstoneRecord[]>;
  applyTombstones: ((tombstones: TombstoneInput[]) => Promise<unknown>) | null;
  // the whole item: gathered here and sent up, or brought down and stored here
  gatherWhole: (id: string) => Promise<unknown>;
  uploadPath: string;
  uploadKey: string;
  downloadPath: string;
  downloadQuery: string;
  storeWhole: (set: unknown) => Promise<unknown>;
  // the records one side names for the other
  fromServerPath: string;
  fromServerKey: string;
  applyFromServer: (set: unknown) => Promise<unknown>;
  gatherForServer: (compare: Compare) => Promise<unknown>;
  toServerPath: string;
  toServerKey: string;
  // a to-server pass of an item that is not listed: an error (books) or nothing to do (series)
  unlistedToServerSucceeds: boolean;
}

export type FailureKey = 'uploadError' | 'downloadError' | 'refreshError' | 'syncFromServerError' | 'syncToServerError';

export interface RefreshOutcome {
  ok: boolean;
  // the stamp this refresh earned, or null when its deletions did not settle
  stamp: number | null;
}

const withSummary = <T extends { id: string }>(list: T[], summary: T) => (list.some((entry) => entry.id === summary.id) ? list : [...list, summary]);
const without = <T extends { id: string }>(list: T[], id: string) => list.filter((entry) => entry.id !== id);

export function useKindSync<Summary extends { id: string }, Compare extends { id: string }>(
  lists: KindLists<Summary, Compare>,
  roads: KindRoads<Summary, Compare>,
  failureText: (key: FailureKey) => string,
) {
  const { errorMessage } = useAlerts();
  const { offlineMode, isCurrentlyOffline } = useOfflineMode();
  const server = useWebService();
  const fail = useCallback(
    (failure: unknown, key: FailureKey) => {
      errorMessage(messageOf(failure) ?? failureText(key));
      return false;
    },
    [errorMessage, failureText],
  );

  // After a whole transfer the item stands on both sides, so the
  // comparison finds it identical until the next refresh.
  const settleOnBothSides = (id: string, [oneSide, setOneSide]: List<Summary>) => {
    const summary = oneSide.find((entry) => entry.id === id);
    setOneSide((current) => without(current, id));
    if (!summary) return;
    lists.local[1]((current) => withSummary(current, summary));
    lists.server[1]((current) => withSummary(current, summary));
  };

  const upload = async (id: string): Promise<boolean> => {
    if (isCurrentlyOffline()) return false;
    try {
      const whole = await roads.gatherWhole(id);
      const accepted = whole ? await server.post(roads.uploadPath, { [roads.uploadKey]: whole }) : null;
      if (!whole || !accepted) return fail(null, 'uploadError');
      settleOnBothSides(id, lists.localOnly);
      return true;
    } catch (failure) {
      return fail(failure, 'uploadError');
    }
  };

  const download = async (id: string): Promise<boolean> => {
    if (isCurrentlyOffline()) return false;
    try {
      const whole = await server.get(roads.downloadPath, { [roads.downloadQuery]: id });
      const stored = whole ? await roads.storeWhole(whole) : false;
      if (!whole || !stored) return fail(null, 'downloadError');
      settleOnBothSides(id, lists.serverOnly);
      return true;
    } catch (failure) {
      return fail(failure, 'downloadError');
    }
  };

  const syncFromServer = async (id: string): Promise<boolean> => {
    if (isCurrentlyOffline()) return false;
    const compare = lists.toSyncFromServer[0].find((entry) => entry.id === id);
    if (!compare) return fail(null, 'syncFromServerError');
    try {
      const records = await server.post(roads.fromServerPath, { [roads.fromServerKey]: compare });
      const applied = records ? await roads.applyFromServer(records) : false;
      if (!records || !applied) return fail(null, 'syncFromServerError');
      lists.toSyncFromServer[1]((current) => without(current, id));
      return true;
    } catch (failure) {
      return fail(failure, 'syncFromServerError');
    }
  };

  const syncToServer = async (id: string): Promise<boolean> => {
    if (isCurrentlyOffline()) return false;
    const compare = lists.toSyncToServer[0].find((entry) => entry.id === id);
    if (!compare) return roads.unlistedToServerSucceeds ? true : fail(null, 'syncToServerError');
    try {
      const records = await roads.gatherForServer(compare);
      const accepted = records ? await server.patch(roads.toServerPath, { [roads.toServerKey]: records }) : null;
      if (!records || !accepted) return fail(null, 'syncToServerError');
      lists.toSyncToServer[1]((current) => without(current, id));
      return true;
    } catch (failure) {
      return fail(failure, 'syncToServerError');
    }
  };

  // Every item listed when the loop starts, one after the other; a failure
  // does not stop it.
  const everyItem = (list: Compare[], pass: (id: string) => Promise<boolean>) => async () => {
    for (const compare of [...list]) await pass(compare.id);
  };

  const refresh = async (failure?: string): Promise<RefreshOutcome> => {
    const startedAt = Date.now();
    try {
      const result = await refreshSummaries<Summary>({
        offline: isCurrentlyOffline(),
        databaseOpen: offlineMode.isDatabaseInitialized,
        since: readLastOnline(),
        readLocal: roads.readLocal,
        localTombstones: roads.localTombstones,
        askServer: async (body) => {
          const answer = (await server.post(roads.summariesPath, body)) as Record<string, unknown> | null;
          const summaries = answer?.[roads.summariesKey];
          const tombstones = answer?.tombstones;
          return { summaries: Array.isArray(summaries) ? (summaries as Summary[]) : [], tombstones: Array.isArray(tombstones) ? (tombstones as TombstoneInput[]) : [] };
        },
        applyTombstones: roads.applyTombstones,
      });
      lists.server[1](result.server);
      lists.local[1](result.local);
      return { ok: true, stamp: result.tombstonesSettled ? stampBefore(startedAt) : null };
    } catch (caught) {
      errorMessage(messageOf(caught) ?? failure ?? failureText('refreshError'));
      return { ok: false, stamp: null };
    }
  };

  return {
    upload,
    download,
    syncFromServer,
    syncToServer,
    syncAllFromServer: everyItem(lists.toSyncFromServer[0], syncFromServer),
    syncAllToServer: everyItem(lists.toSyncToServer[0], syncToServer),
    refresh,
  };
}
