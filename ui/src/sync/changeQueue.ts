// The rules of the change queue that replays, on a book's local copy, the
// changes a screen sent to the web service (useOperationQueueRunner runs
// them): which names it takes, the order of replay and the wait before a
// failed change is tried again.
import { isCommandName, type DataCommandName, type DataOf } from '../commands/commandTable';

// A change made on the server, waiting to be replayed on the local copy.
export interface QueuedOperation<C extends DataCommandName = DataCommandName> {
  id: string;
  // The command that applies the change locally.
  channel: C;
  // Its `data` argument.
  data: DataOf<C>;
  // Milliseconds.
  timestamp: number;
}

// Appends one change; answers false and queues nothing for a name that is
// not a command of the back end (a typed caller cannot name one; this
// catches names that came through a cast or from stored text).
export type AddToQueue = <C extends DataCommandName>(channel: C, data: DataOf<C>) => boolean;

export const acceptsChannel = (channel: string): channel is DataCommandName => isCommandName(channel);

// The wait before the next try after `failures` failed tries in a row of
// the change at the head: 1 s, doubling, at most a minute.
export const firstRetryDelayMs = 1000;
export const longestRetryDelayMs = 60_000;
export const retryDelayMs = (failures: number) =>
  Math.min(longestRetryDelayMs, firstRetryDelayMs * 2 ** Math.max(0, failures - 1));

// One pass over a copy of the queue, oldest first, each change awaited
// before the next. Any answer counts as done (false too); the first
// rejection ends the pass, so no later change overtakes an earlier one on
// the local copy (an older chapter text saved over a newer one). Answers
// the ids done, in order, and whether a change failed.
export async function replayInOrder(
  round: readonly QueuedOperation[],
  replay: (operation: QueuedOperation) => Promise<unknown>,
  onDone: (id: string) => void = () => {},
): Promise<{ done: string[]; failed: boolean }> {
  const done: string[] = [];
  for (const operation of round) {
    try {
      await replay(operation);
    } catch {
      return { done, failed: true };
    }
    done.push(operation.id);
    onDone(operation.id);
  }
  return { done, failed: false };
}
