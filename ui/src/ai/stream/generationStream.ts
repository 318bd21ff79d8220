// The streamed answer of the generation endpoints (chat, refine, ghost
// writer, short story): a body of "data: <json>" lines read as it arrives.
// Pieces of the body are cut wherever the network cut them, so the reader
// keeps an unfinished line, and the bytes of a character cut in two, and
// joins them to the next piece before anything is read.

export type StreamEvent = Record<string, unknown>;

export interface StreamHandlers {
  onEvent: (event: StreamEvent) => void;
  // A "data: " line whose object cannot be read; reading goes on.
  onUnreadableLine: () => void;
}

const dataPrefix = 'data: ';

function readLine(line: string, handlers: StreamHandlers) {
  if (!line.startsWith(dataPrefix)) return;
  let value: unknown;
  try {
    value = JSON.parse(line.slice(dataPrefix.length));
  } catch {
    return handlers.onUnreadableLine();
  }
  if (value !== null && typeof value === 'object' && !Array.isArray(value)) handlers.onEvent(value as StreamEvent);
  else handlers.onUnreadableLine();
}

// Reads the body to its end (there is no end marker) or until the reader is
// cancelled, which ends it the same way. A failed read rejects with the
// reader's failure; the events read before it have been handed on.
export async function readGenerationStream(reader: ReadableStreamDefaultReader<Uint8Array>, handlers: StreamHandlers): Promise<void> {
  const decoder = new TextDecoder('utf-8');
  let pending = '';
  for (;;) {
    const { done, value } = await reader.read();
    pending += done ? decoder.decode() : decoder.decode(value, { stream: true });
    const lines = pending.split('\n');
    pending = done ? '' : (lines.pop() ?? '');
    for (const line of lines) readLine(line, handlers);
    if (done) return;
  }
}

// The non-empty text of a content piece, or null for any other event.
export function contentOf(event: StreamEvent): string | null {
  return typeof event.content === 'string' && event.content !== '' ? event.content : null;
}

// A closing object of refine and the ghost writer: no content, both cost keys.
export function isCostClosing(event: StreamEvent): boolean {
  return contentOf(event) === null && 'useYourKey' in event && 'totalPrice' in event;
}
