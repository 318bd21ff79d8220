import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { setTransportForTesting } from '../platform/transport';
import { retryDelayMs } from './changeQueue';
import { useOperationQueueRunner } from './useOperationQueueRunner';

// A host whose answers the test decides, command by command, keeping the calls.
function host(fails: (name: string, args: Record<string, unknown>) => boolean) {
  const calls: string[] = [];
  setTransportForTesting({
    kind: 'native',
    windowLabel: 'main',
    async call(name, args) {
      const title = ((args.data as { title?: string } | undefined)?.title ?? '') as string;
      calls.push(`${name}:${title}`);
      if (fails(name, args)) throw 'database is locked';
      return name === 'update_chapter' ? false : true;
    },
    onEvent: () => {},
  });
  return calls;
}

const change = (title: string) => ({ chapterId: 'c1', title, chapterOrder: 1 });
const settle = () => act(async () => { await vi.advanceTimersByTimeAsync(0); });

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  setTransportForTesting(undefined);
});

describe('retryDelayMs', () => {
  it.each([
    [1, 1000], [2, 2000], [3, 4000], [6, 32_000], [7, 60_000], [40, 60_000],
  ])('after %i failed tries waits %i ms', (failures, delay) => {
    expect(retryDelayMs(failures)).toBe(delay);
  });
});

describe('the change queue', () => {
  it('replays changes in the order they came, one answered before the next, and forgets them (an answer of false too)', async () => {
    const calls = host(() => false);
    const { result } = renderHook(() => useOperationQueueRunner());
    act(() => {
      result.current.addToQueue('update_chapter', change('un'));
      result.current.addToQueue('add_chapter', { bookId: 'b1', title: 'deux', chapterOrder: 2, chapterId: 'srv-2' });
    });
    await settle();
    expect(calls).toEqual(['update_chapter:un', 'add_chapter:deux']);
    expect(result.current.queue).toEqual([]);
    expect(result.current.isProcessing).toBe(false);
  });

  it('keeps a failed change at the head with everything behind it, and tries again only after the back-off', async () => {
    let failing = true;
    const calls = host((_, args) => failing && (args.data as { title: string }).title === 'un');
    const { result } = renderHook(() => useOperationQueueRunner());
    act(() => {
      result.current.addToQueue('update_chapter', change('un'));
      result.current.addToQueue('update_chapter', change('deux'));
    });
    await settle();
    // The later change does not overtake the failed one.
    expect(calls).toEqual(['update_chapter:un']);
    expect(result.current.queue.map((item) => (item.data as { title: string }).title)).toEqual(['un', 'deux']);

    // A change queued meanwhile waits its turn too.
    act(() => void result.current.addToQueue('update_chapter', change('trois')));
    await act(async () => { await vi.advanceTimersByTimeAsync(retryDelayMs(1) - 10); });
    expect(calls).toEqual(['update_chapter:un']);

    await act(async () => { await vi.advanceTimersByTimeAsync(10); });
    expect(calls).toEqual(['update_chapter:un', 'update_chapter:un']);
    // The second failure in a row waits twice as long.
    await act(async () => { await vi.advanceTimersByTimeAsync(retryDelayMs(2) - 10); });
    expect(calls).toHaveLength(2);
    failing = false;
    await act(async () => { await vi.advanceTimersByTimeAsync(10); });
    expect(calls).toEqual(['update_chapter:un', 'update_chapter:un', 'update_chapter:un', 'update_chapter:deux', 'update_chapter:trois']);
    expect(result.current.queue).toEqual([]);
  });

  it.each([
    { name: 'a misspelt command', channel: 'update_chapterz' },
    { name: 'the empty name', channel: '' },
  ])('refuses $name and queues nothing', async ({ channel }) => {
    const calls = host(() => false);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { result } = renderHook(() => useOperationQueueRunner());
    let accepted = true;
    act(() => {
      accepted = result.current.addToQueue(channel as 'update_chapter', change('un'));
    });
    await settle();
    expect(accepted).toBe(false);
    expect(result.current.queue).toEqual([]);
    expect(calls).toEqual([]);
    expect(error).toHaveBeenCalledOnce();
    error.mockRestore();
  });
});
