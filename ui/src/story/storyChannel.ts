// Where each story action goes: the local command while offline or for a
// local book; the web service otherwise, and then the same change queued
// for a local synchronised copy (an addition only with the server's id).
import { useCallback } from 'react';

import { apiDelete, apiGet, apiPost } from '../api';
import { invokeCommand } from '../commands/invokeCommand';
import { useBook } from '../book/BookContext';
import { useLang } from '../i18n/LangContext';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { useOperationQueue, useSyncedBooks } from '../sync/SyncContexts';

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

export function useStoryChannel() {
  const { book } = useBook();
  const { isCurrentlyOffline } = useOfflineMode();
  const { session } = useSession();
  const { lang } = useLang();
  const { addToQueue } = useOperationQueue();
  const { localSyncedBooks } = useSyncedBooks();

  return useCallback(
    async <T>(action: StoryAction): Promise<T> => {
      if (isCurrentlyOffline() || book?.localBook) {
        return invokeCommand<T>(action.command, { data: action.data });
      }
      const { method, path, body, query } = action.server;
      const token = session.accessToken;
      const answer = (await (method === 'GET'
        ? apiGet(path, token, lang, query)
        : method === 'POST'
          ? apiPost(path, body, token, lang)
          : apiDelete(path, body ?? {}, token, lang))) as T;
      const synced = localSyncedBooks.some((b) => b.id === book?.bookId);
      if (action.queued && synced) {
        const { data, idKey } = action.queued;
        if (idKey === undefined) addToQueue(action.command, data);
        else if (typeof answer === 'string' && answer !== '') addToQueue(action.command, { ...data, [idKey]: answer });
      }
      return answer;
    },
    [book, isCurrentlyOffline, session.accessToken, lang, addToQueue, localSyncedBooks],
  );
}
