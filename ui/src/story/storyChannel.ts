// Where each story action goes, on the book's channel: the local command
// while offline or for a local book; the web service otherwise, and then
// the same change queued for a local synchronised copy (an addition only
// with the server's id).
import { useCallback } from 'react';

import type { ServerRequest } from '../book/bookChannel';
import { useBookChannel } from '../book/useBookChannel';
import type { DataCommandName, DataOf } from '../commands/commandTable';
import { deletionTime } from '../home/newBook';

export interface StoryAction<C extends DataCommandName = DataCommandName> {
  // The local command and its data.
  command: C;
  data: DataOf<C>;
  // The server request; DELETE bodies get their deletedAt from the helper.
  server: { method: 'GET' | 'POST' | 'DELETE'; path: string; body?: Record<string, unknown>; query?: Record<string, string> };
  // What the local copy replays after a server success: none for reads; an
  // addition names the key under which the server's id travels.
  queued?: { data: DataOf<C>; idKey?: string };
}

// Deletion times leave the page in whole seconds, locally and queued.
export const nowInSeconds = () => deletionTime();

const requestOf = ({ method, path, body = {}, query }: StoryAction['server']): ServerRequest =>
  method === 'GET' ? { method, path, query } : { method, path, body };

export function useStoryChannel() {
  const channel = useBookChannel();
  return useCallback(
    async <T>(action: StoryAction): Promise<T> => {
      const server = requestOf(action.server);
      const { queued } = action;
      if (!queued) {
        return (await channel.readOrThrow({ command: action.command, args: { data: action.data } as never, server })) as T;
      }
      const { answer } = await channel.writeOrThrow({
        command: action.command,
        data: action.data,
        server,
        queued: (serverAnswer) => {
          if (queued.idKey === undefined) return queued.data;
          return typeof serverAnswer === 'string' && serverAnswer !== '' ? { ...queued.data, [queued.idKey]: serverAnswer } : null;
        },
      });
      return answer as T;
    },
    [channel],
  );
}
