// Where each story action goes: the local command while offline or for a
// local book; the web service otherwise, and then the same change queued
// for a local synchronised copy (an addition only with the server's id).
import { useCallback } from 'react';

import { useBook } from '../book/BookContext';
import { invokeCommand } from '../commands/invokeCommand';
import { useServer } from '../home/useServer';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useLocalCopyQueue } from '../sync/localCopyQueue';

export interface StoryAction {
  // The local command and its data.
  command: string;
  data: Record<string, unknown>;
  // The server request; DELETE bodies get their deletedAt from the helper.
  server: { method: 'GET' | 'POST' | 'DELETE'; path: string; body?: Record<string, unknown>; query?: Record<string, string> };
  // What the local copy replays after a server success: none for reads; an
  // addition names the key under which the server's id travels.
  queued?: { data: Record<string, unknown>; idKey?: string };
}

// Deletion times leave the page in whole seconds, locally and queued.
export const nowInSeconds = () => Math.floor(Date.now() / 1000);

export function useStoryChannel() {
  const { book } = useBook();
  const { isCurrentlyOffline } = useOfflineMode();
  const server = useServer();
  const queueForCopy = useLocalCopyQueue();
  const bookId = book?.bookId ?? '';
  const localBook = book?.localBook === true;

  return useCallback(
    async <T>(action: StoryAction): Promise<T> => {
      if (isCurrentlyOffline() || localBook) {
        return invokeCommand<T>(action.command, { data: action.data });
      }
      const { method, path, body, query } = action.server;
      const answer = (await (method === 'GET'
        ? server.get(path, query)
        : method === 'POST'
          ? server.post(path, body)
          : server.del(path, body ?? {}))) as T;
      if (action.queued) {
        const { data, idKey } = action.queued;
        if (idKey === undefined) queueForCopy({ bookId }, action.command, data);
        else if (typeof answer === 'string' && answer !== '') queueForCopy({ bookId }, action.command, { ...data, [idKey]: answer });
      }
      return answer;
    },
    [bookId, localBook, isCurrentlyOffline, server, queueForCopy],
  );
}
