import { describe, expect, it } from 'vitest';

import { contentOf, isCostClosing, readGenerationStream, type StreamEvent } from './generationStream';

// A reader handing out the given pieces of bytes, then the end.
function readerOf(pieces: Uint8Array[], failAfter = false): ReadableStreamDefaultReader<Uint8Array> {
  let next = 0;
  return new ReadableStream<Uint8Array>({
    pull(controller) {
      if (next < pieces.length) controller.enqueue(pieces[next++]);
      else if (failAfter) controller.error(new Error('connection reset'));
      else controller.close();
    },
  }).getReader();
}

const bytes = (text: string) => new TextEncoder().encode(text);

// The body cut at the given byte offsets.
function cut(body: string, ...at: number[]): Uint8Array[] {
  const all = bytes(body);
  const bounds = [0, ...at, all.length];
  return bounds.slice(1).map((end, index) => all.slice(bounds[index], end));
}

async function read(pieces: Uint8Array[], failAfter = false) {
  const events: StreamEvent[] = [];
  let unreadable = 0;
  let failure: unknown = null;
  try {
    await readGenerationStream(readerOf(pieces, failAfter), { onEvent: (event) => events.push(event), onUnreadableLine: () => unreadable++ });
  } catch (error) {
    failure = error;
  }
  return { events, unreadable, failure };
}

const body = 'data: {"content":"Il était "}\ndata: {"content":"une fois « là-bas » 🌊"}\ndata: {"useYourKey":false,"totalPrice":12.4}\n';
const expected = [{ content: 'Il était ' }, { content: 'une fois « là-bas » 🌊' }, { useYourKey: false, totalPrice: 12.4 }];
const offsetOf = (text: string) => bytes(body.slice(0, body.indexOf(text))).length;

describe('generation stream reader', () => {
  it.each([
    ['whole', []],
    ['at every line feed', [offsetOf('data: {"content":"une'), offsetOf('data: {"useYour')]],
    ['inside the "data: " prefix', [3]],
    ['inside the JSON of a line', [offsetOf('était')]],
    ['between the two bytes of é', [offsetOf('était') + 2]],
    ['inside the four bytes of the wave', [offsetOf('🌊') + 1, offsetOf('🌊') + 3]],
    ['just before a line feed', [offsetOf('\ndata: {"useYour')]],
    ['one byte at a time', Array.from({ length: bytes(body).length - 1 }, (_, index) => index + 1)],
  ])('reads the same events with the body cut %s', async (_, at) => {
    const { events, unreadable } = await read(cut(body, ...at));
    expect(events).toEqual(expected);
    expect(unreadable).toBe(0);
  });

  it.each([
    ['a closing object first', 'data: {"totalPrice":1,"useYourKey":true}\ndata: {"content":"a"}\n', [{ totalPrice: 1, useYourKey: true }, { content: 'a' }], 0],
    ['blank, comment and foreign lines', '\n: keep-alive\nevent: message\nid: 4\ndata:{"content":"no blank"}\ndata: {"content":"b"}\n\n', [{ content: 'b' }], 0],
    ['no final line feed', 'data: {"content":"a"}\ndata: {"content":"b"}', [{ content: 'a' }, { content: 'b' }], 0],
    ['carriage returns', 'data: {"content":"a"}\r\ndata: {"content":"b"}\r\n', [{ content: 'a' }, { content: 'b' }], 0],
    ['an unreadable line between two', 'data: {"content":"a"}\ndata: {"content":\ndata: [1]\ndata: {"content":"b"}\n', [{ content: 'a' }, { content: 'b' }], 2],
    ['an empty body', '', [], 0],
  ])('reads %s', async (_, text, events, unreadable) => {
    const read1 = await read(cut(text));
    expect(read1.events).toEqual(events);
    expect(read1.unreadable).toBe(unreadable);
  });

  it('hands on what came before a failed read, then rejects with the failure', async () => {
    const { events, failure } = await read(cut('data: {"content":"a"}\ndata: {"content":"half'), true);
    expect(events).toEqual([{ content: 'a' }]);
    expect((failure as Error).message).toBe('connection reset');
  });

  it('ends quietly when the reader is cancelled', async () => {
    const stream = new ReadableStream<Uint8Array>({
      start(controller) {
        controller.enqueue(bytes('data: {"content":"a"}\n'));
      },
    });
    const reader = stream.getReader();
    const events: StreamEvent[] = [];
    const reading = readGenerationStream(reader, {
      onEvent: (event) => {
        events.push(event);
        void reader.cancel();
      },
      onUnreadableLine: () => {},
    });
    await expect(reading).resolves.toBeUndefined();
    expect(events).toEqual([{ content: 'a' }]);
  });
});

describe('events of the stream', () => {
  it.each([
    [{ content: 'a' }, 'a', false],
    [{ content: '' }, null, false],
    [{ content: 3 }, null, false],
    [{ useYourKey: true, totalPrice: 0.2 }, null, true],
    [{ useYourKey: false }, null, false],
    [{ content: '', useYourKey: false, totalPrice: 1 }, null, true],
  ])('%j: content %j, closing %j', (event, content, closing) => {
    expect(contentOf(event)).toBe(content);
    expect(isCostClosing(event)).toBe(closing);
  });
});
