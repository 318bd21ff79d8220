import { useCallback, useRef } from 'react';

import { httpFetch } from '../../api';
import { appSettings } from '../../app/appSettings';
import { useSession } from '../../session/SessionContext';
import { startGenerationStream } from './generationRequest';
import { readGenerationStream, type StreamEvent } from './generationStream';

export interface StreamRun {
  path: string;
  body: unknown;
  onEvent: (event: StreamEvent) => void;
  onUnreadableLine: () => void;
  // a status outside 2xx, with the body's message when it has one
  onRefused: (message: string | null, status: number) => void;
  onNoBody: () => void;
  // the answer was accepted and its body is being read
  onReading?: () => void;
}

// How a run ended: read to the end, stopped by the author, or its body
// failed part way (what was read has been handed on).
export type StreamOutcome = 'refused' | 'noBody' | 'ended' | 'stopped' | { readFailure: unknown };

// One generation at a time per tool: `stop` cancels the reading of the run
// in progress, which then ends as at the end of its body. A failure of the
// call itself rejects.
export function useGenerationStream() {
  const { session } = useSession();
  const current = useRef<{ reader: ReadableStreamDefaultReader<Uint8Array>; stopped: boolean } | null>(null);

  const run = useCallback(
    async ({ path, body, onEvent, onUnreadableLine, onRefused, onNoBody, onReading }: StreamRun): Promise<StreamOutcome> => {
      const start = await startGenerationStream(httpFetch, appSettings.apiUrl, path, session.accessToken, body);
      if (start.kind === 'refused') {
        onRefused(start.message, start.status);
        return 'refused';
      }
      if (start.kind === 'noBody') {
        onNoBody();
        return 'noBody';
      }
      const reading = { reader: start.reader, stopped: false };
      current.current = reading;
      onReading?.();
      try {
        await readGenerationStream(start.reader, {
          onEvent: (event) => {
            if (!reading.stopped) onEvent(event);
          },
          onUnreadableLine: () => {
            if (!reading.stopped) onUnreadableLine();
          },
        });
        return reading.stopped ? 'stopped' : 'ended';
      } catch (failure) {
        return reading.stopped ? 'stopped' : { readFailure: failure };
      } finally {
        if (current.current === reading) current.current = null;
      }
    },
    [session.accessToken],
  );

  const stop = useCallback(() => {
    const reading = current.current;
    if (!reading) return;
    reading.stopped = true;
    void reading.reader.cancel().catch(() => {});
  }, []);

  return { run, stop };
}
