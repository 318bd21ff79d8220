import { describe, expect, it, vi } from 'vitest';

import { refreshSummaries, type RefreshRoad } from './summaryRefresh';

const mine = [{ table_name: 'book_chapters', entity_id: 'c9', book_id: 'b1', deleted_at: 120 }];
const theirs = [{ table_name: 'notes', entity_id: 'n1', book_id: 'b1', deleted_at: 130 }];

// A road whose steps are written down in the order they ran.
function road(overrides: Partial<RefreshRoad<string>> = {}) {
  const steps: string[] = [];
  const base: RefreshRoad<string> = {
    offline: false,
    databaseOpen: true,
    since: 100,
    readLocal: vi.fn(async () => {
      steps.push('read local');
      return ['local'];
    }),
    localTombstones: vi.fn(async () => {
      steps.push('local tombstones');
      return mine;
    }),
    askServer: vi.fn(async () => {
      steps.push('server');
      return { summaries: ['server'], tombstones: theirs };
    }),
    applyTombstones: vi.fn(async () => {
      steps.push('apply');
    }),
  };
  return { steps, road: { ...base, ...overrides } };
}

describe('refreshing the summaries', () => {
  it('sends the deletions since the stamp, carries out the server\'s, and only then reads the local summaries', async () => {
    const { steps, road: r } = road();
    expect(await refreshSummaries(r)).toEqual({ server: ['server'], local: ['local'], tombstonesSettled: true });
    expect(steps).toEqual(['local tombstones', 'server', 'apply', 'read local']);
    expect(r.localTombstones).toHaveBeenCalledWith(100);
    expect(r.askServer).toHaveBeenCalledWith({ lastOnlineTimestamp: 100, tombstones: mine });
    expect(r.applyTombstones).toHaveBeenCalledWith(theirs);
  });

  it('fails whole when the server\'s deletions cannot be carried out, so the stamp stays', async () => {
    const { steps, road: r } = road({ applyTombstones: async () => Promise.reject(new Error('verrou')) });
    await expect(refreshSummaries(r)).rejects.toThrow('verrou');
    expect(steps).toEqual(['local tombstones', 'server']);
  });

  it.each([
    { name: 'the server sent deletions: not settled', tombstones: theirs, settled: false },
    { name: 'the server sent none: settled', tombstones: [], settled: true },
  ])('without the back end\'s appliers, $name', async ({ tombstones, settled }) => {
    const { road: r } = road({ applyTombstones: null, askServer: async () => ({ summaries: [], tombstones }) });
    expect((await refreshSummaries(r)).tombstonesSettled).toBe(settled);
  });

  it.each([
    { name: 'offline with the database: the local side alone', offline: true, databaseOpen: true, result: { server: [], local: ['local'] }, asked: false },
    { name: 'offline without it: nothing', offline: true, databaseOpen: false, result: { server: [], local: [] }, asked: false },
    { name: 'online without it: the server\'s side, asked from the start', offline: false, databaseOpen: false, result: { server: ['server'], local: [] }, asked: true },
  ])('$name, and no stamp earned', async ({ offline, databaseOpen, result, asked }) => {
    const { road: r } = road({ offline, databaseOpen });
    expect(await refreshSummaries(r)).toEqual({ ...result, tombstonesSettled: false });
    expect(r.localTombstones).not.toHaveBeenCalled();
    expect(r.applyTombstones).not.toHaveBeenCalled();
    if (asked) expect(r.askServer).toHaveBeenCalledWith({ lastOnlineTimestamp: 0, tombstones: [] });
    else expect(r.askServer).not.toHaveBeenCalled();
  });
});
