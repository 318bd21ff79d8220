import { useCallback, useEffect, useRef, useState } from 'react';

import { newAlertId, useAlerts } from '../alerts/AlertContext';
import { invokeCommand } from '../commands';
import type { CommandName } from '../commands/commandTable';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import {
  acceptsChannel,
  noticesOf,
  replayInOrder,
  retryDelayMs,
  type AddToQueue,
  type QueuedOperation,
  type QueueNotice,
  type StuckChange,
} from './changeQueue';
import type { OperationQueueState } from './SyncContexts';

const replay = (operation: QueuedOperation) =>
  (invokeCommand as (name: CommandName, args: { data: unknown }) => Promise<unknown>)(operation.channel, {
    data: operation.data,
  });

// The notices of a pass as toasts: a warning for a change being retried,
// an error for the changes the local copy could not take.
function useShowNotices() {
  const t = useTranslations();
  const { errorMessage, warningMessage } = useAlerts();
  return useCallback(
    (notices: QueueNotice[]) => {
      for (const notice of notices) {
        if (notice.kind === 'retrying') {
          warningMessage(t('changeQueue.retrying', { message: messageOf(notice.error) ?? t('common.unknownError') }));
        } else {
          errorMessage(notice.count === 1 ? t('changeQueue.droppedOne') : t('changeQueue.droppedMany', { count: notice.count }));
        }
      }
    },
    [t, errorMessage, warningMessage],
  );
}

// The queue of server-side changes replayed on the local copy of a book, in
// memory only. A pass starts when the list holds changes and none runs; it
// replays them in order (changeQueue.replayInOrder), each settled change
// leaving the list at once. A failed change stays at the head, with
// everything behind it, and the next pass waits retryDelayMs: nothing is
// retried in a tight loop and nothing overtakes it, until the change is
// given up. The user is told of a change's first failure and of every
// change dropped (changeQueue.noticesOf).
export function useOperationQueueRunner(): OperationQueueState {
  const [queue, setQueue] = useState<QueuedOperation[]>([]);
  const [isProcessing, setIsProcessing] = useState(false);
  // Set while a failed change waits for its next try.
  const [waiting, setWaiting] = useState(false);
  const stuck = useRef<StuckChange | undefined>(undefined);
  const showNotices = useShowNotices();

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
      const outcome = await replayInOrder(round, replay, stuck.current, (id) =>
        setQueue((current) => current.filter((operation) => operation.id !== id)),
      );
      stuck.current = outcome.stuck;
      showNotices(noticesOf(outcome));
      if (outcome.stuck) {
        setWaiting(true);
        setTimeout(() => setWaiting(false), retryDelayMs(outcome.stuck.failures));
      }
      setIsProcessing(false);
    })();
  }, [queue, isProcessing, waiting, showNotices]);

  return { queue, setQueue, addToQueue, isProcessing };
}
