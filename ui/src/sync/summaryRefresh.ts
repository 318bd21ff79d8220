// One refresh of the summaries of one kind (books or series): the local
// deletions since the stamp go to the server with the request, the
// server's deletions are carried out here, and only then are the local
// summaries read, so that what the server deleted is not compared (and
// sent back) as a record the server lacks.
import type { TombstoneInput, TombstoneRecord } from '../commands/records/sync';

export interface RefreshRoad<Summary> {
  offline: boolean;
  databaseOpen: boolean;
  // the stored stamp, seconds (0 when none)
  since: number;
  readLocal: () => Promise<Summary[]>;
  localTombstones: (since: number) => Promise<TombstoneRecord[]>;
  // POST `books/synced` or `series/synced`; answers the summaries and the server's deletions
  askServer: (body: { lastOnlineTimestamp: number; tombstones: TombstoneRecord[] }) => Promise<{ summaries: Summary[]; tombstones: TombstoneInput[] }>;
  // null while the back end cannot carry out deletions
  applyTombstones: ((tombstones: TombstoneInput[]) => Promise<unknown>) | null;
}

export interface RefreshResult<Summary> {
  server: Summary[];
  local: Summary[];
  // the server heard of the local deletions and its own were carried out here
  tombstonesSettled: boolean;
}

export async function refreshSummaries<Summary>(road: RefreshRoad<Summary>): Promise<RefreshResult<Summary>> {
  if (road.offline) return { server: [], local: road.databaseOpen ? await road.readLocal() : [], tombstonesSettled: false };
  if (!road.databaseOpen) {
    const answer = await road.askServer({ lastOnlineTimestamp: 0, tombstones: [] });
    return { server: answer.summaries, local: [], tombstonesSettled: false };
  }
  const tombstones = await road.localTombstones(road.since);
  const answer = await road.askServer({ lastOnlineTimestamp: road.since, tombstones });
  let tombstonesSettled = true;
  if (road.applyTombstones) await road.applyTombstones(answer.tombstones);
  else tombstonesSettled = answer.tombstones.length === 0;
  return { server: answer.summaries, local: await road.readLocal(), tombstonesSettled };
}
