// The lists derived from the server's and the local summaries of one kind
// (books or series): what to fetch, what to send, and what lives on one
// side only.

export interface DerivedLists<Summary, Compare> {
  toSyncFromServer: Compare[];
  toSyncToServer: Compare[];
  serverOnly: Summary[];
  localOnly: Summary[];
}

// `diff(source, target)` names what the source holds newer or the target
// lacks. The from-server list follows the server's order, the to-server
// list the local one; a summary may sit in both.
export function deriveSyncLists<Summary extends { id: string }, Compare>(
  server: readonly Summary[],
  local: readonly Summary[],
  diff: (source: Summary, target: Summary) => Compare | null,
): DerivedLists<Summary, Compare> {
  const localById = new Map(local.map((summary) => [summary.id, summary]));
  const serverById = new Map(server.map((summary) => [summary.id, summary]));
  const compared = (from: readonly Summary[], other: Map<string, Summary>): Compare[] =>
    from.flatMap((summary) => {
      const counterpart = other.get(summary.id);
      const compare = counterpart ? diff(summary, counterpart) : null;
      return compare === null ? [] : [compare];
    });
  return {
    toSyncFromServer: compared(server, localById),
    toSyncToServer: compared(local, serverById),
    serverOnly: server.filter((summary) => !localById.has(summary.id)),
    localOnly: local.filter((summary) => !serverById.has(summary.id)),
  };
}
