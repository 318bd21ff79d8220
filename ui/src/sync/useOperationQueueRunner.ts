import { useCallback, useEffect, useRef, useState } from 'react';

import { newAlertId } from '../alerts/AlertContext';
import { invokeCommand } from '../commands';
import type { CommandName } from '../commands/commandTable';
import { acceptsChannel, replayInOrder, retryDelayMs, type AddToQueue, type QueuedOperation } from './changeQueue';
import type { OperationQueueState } from './SyncContexts';

const replay = (operation: QueuedOperation) =>
  (invokeCommand as (name: CommandName, args: { data: unknown }) => Promise<unknown>)(operation.channel, {
    data: operation.data,
  });

// The queue of server-side changes replayed on the local copy of a book, in
// memory only. A pass starts when the list holds changes and none runs; it
// replays them in order (changeQueue.replayInOrder), each done change leaving
// the list at once. A failed change stays at the head, with everything
// behind it, and the next pass waits retryDelayMs: nothing is retried in a
// tight loop and nothing overtakes it.
export function useOperationQueueRunner(): OperationQueueState {
  const [queue, setQueue] = useState<QueuedOperation[]>([]);
  const [isProcessing, setIsProcessing] = useState(false);
  // Set while a failed change waits for its next try.
  const [waiting, setWaiting] = useState(false);
  const failures = useRef(0);

  const addToQueue = useCallback<AddToQueue>((channel, data) => {
    if (!acceptsChannel(channel)) {
      console.error(`change queue: "${String(channel)}" is not a command; the change was not queued`);
      return false;
    }
    const timestamp = Date.now();
    setQueue((current) => [...current, { id: newAlertId(timestamp), channel, data, timestamp } as QueuedOperation]);
    return true;
  }, []);

  useEffect(() => {
    if (queue.length === 0 || isProcessing || waiting) return;
    setIsProcessing(true);
    const round = [...queue];
    void (async () => {
      const { failed } = await replayInOrder(round, replay, (id) =>
        setQueue((current) => current.filter((operation) => operation.id !== id)),
      );
      if (failed) {
        failures.current += 1;
        setWaiting(true);
        setTimeout(() => setWaiting(false), retryDelayMs(failures.current));
      } else {
        failures.current = 0;
      }
      setIsProcessing(false);
    })();
  }, [queue, isProcessing, waiting]);

  return { queue, setQueue, addToQueue, isProcessing };
}
