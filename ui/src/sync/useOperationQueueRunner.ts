import { useCallback, useEffect, useRef, useState } from 'react';

import { invokeCommand } from '../commands';
import { newAlertId } from '../alerts/AlertContext';
import type { OperationQueueState, QueuedOperation } from './SyncContexts';

// The queue of server-side changes replayed on the local copy of a book:
// one round at a time, each item's command in order with its record as
// `data`; an item goes when its command succeeds and stays for a later
// round when it fails. The queue lives in memory only.
export function useOperationQueueRunner(): OperationQueueState {
  const [queue, setQueue] = useState<QueuedOperation[]>([]);
  const [isProcessing, setIsProcessing] = useState(false);
  const running = useRef(false);

  const addToQueue = useCallback((channel: string, data: unknown) => {
    const timestamp = Date.now();
    setQueue((current) => [...current, { id: newAlertId(timestamp), channel, data, timestamp }]);
  }, []);

  useEffect(() => {
    if (queue.length === 0 || running.current) return;
    running.current = true;
    setIsProcessing(true);
    const round = [...queue];
    void (async () => {
      const done = new Set<string>();
      for (const item of round) {
        try {
          await invokeCommand(item.channel, { data: item.data });
          done.add(item.id);
        } catch {
          // kept for the next round
        }
      }
      running.current = false;
      setIsProcessing(false);
      // A new round starts when this one removed items or more arrived
      // meanwhile; items that only failed wait for the next change.
      const inRound = new Set(round.map((item) => item.id));
      setQueue((current) => {
        const next = current.filter((item) => !done.has(item.id));
        return done.size > 0 || next.some((item) => !inRound.has(item.id)) ? next : current;
      });
    })();
  }, [queue]);

  return { queue, setQueue, addToQueue, isProcessing };
}
