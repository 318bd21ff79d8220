// The rules of the change queue that replays, on a book's local copy, the
// changes a screen sent to the web service (useOperationQueueRunner runs
// them): which names it takes, the order of replay, the wait before a
// failed change is tried again, when it is given up, and what the user is
// told.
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

// A change that failed this many tries in a row is given up (after some
// 31 s of waiting in all): the local copy stays behind until the next
// synchronisation brings it in step.
export const triesBeforeGivingUp = 6;

// The change at the head that failed and waits for its next try.
export interface StuckChange {
  id: string;
  // Failed tries in a row.
  failures: number;
  error: unknown;
}

// What one pass came to.
export interface PassOutcome {
  // The ids that left the queue, in order: replayed, or dropped.
  settled: string[];
  // Those the local copy could not take: answered false (the row it
  // changes is missing there, so no retry can help) or given up.
  dropped: QueuedOperation[];
  // Set when the pass stopped on a failure; everything behind it waits.
  stuck?: StuckChange;
}

// One pass over a copy of the queue, oldest first, each change awaited
// before the next. An answer of false drops the change, any other answer
// counts as done. A rejection ends the pass, so no later change overtakes
// an earlier one on the local copy (an older chapter text saved over a
// newer one), unless it is that change's last try: then it is dropped and
// the pass goes on. `before` is the change that was stuck at the end of
// the previous pass, whose failures keep counting.
export async function replayInOrder(
  round: readonly QueuedOperation[],
  replay: (operation: QueuedOperation) => Promise<unknown>,
  before?: StuckChange,
  onSettled: (id: string) => void = () => {},
): Promise<PassOutcome> {
  const outcome: PassOutcome = { settled: [], dropped: [] };
  const settle = (operation: QueuedOperation, dropped: boolean) => {
    outcome.settled.push(operation.id);
    if (dropped) outcome.dropped.push(operation);
    onSettled(operation.id);
  };
  for (const operation of round) {
    let answer: unknown;
    try {
      answer = await replay(operation);
    } catch (error) {
      const failures = (before?.id === operation.id ? before.failures : 0) + 1;
      if (failures < triesBeforeGivingUp) {
        outcome.stuck = { id: operation.id, failures, error };
        return outcome;
      }
      answer = false;
    }
    settle(operation, answer === false);
  }
  return outcome;
}

// What the user is told after a pass: the failure of a change at its first
// failed try (later tries of the same change say nothing), and one notice
// for all the changes the pass dropped.
export type QueueNotice = { kind: 'retrying'; error: unknown } | { kind: 'dropped'; count: number };

export function noticesOf({ dropped, stuck }: PassOutcome): QueueNotice[] {
  const notices: QueueNotice[] = [];
  if (dropped.length > 0) notices.push({ kind: 'dropped', count: dropped.length });
  if (stuck?.failures === 1) notices.push({ kind: 'retrying', error: stuck.error });
  return notices;
}
