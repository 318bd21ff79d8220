import { act, renderHook } from '@testing-library/react';
import { createElement, type ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { setTransportForTesting } from '../platform/transport';
import { noticesOf, replayInOrder, retryDelayMs, triesBeforeGivingUp, type PassOutcome, type QueuedOperation, type StuckChange } from './changeQueue';
import { useOperationQueueRunner } from './useOperationQueueRunner';

// A host whose answers the test decides, command by command, keeping the calls.
function host(fails: (name: string, args: Record<string, unknown>) => boolean, answer: (title: string) => unknown = () => true) {
  const calls: string[] = [];
  setTransportForTesting({
    kind: 'native',
    windowLabel: 'main',
    async call(name, args) {
      const title = ((args.data as { title?: string } | undefined)?.title ?? '') as string;
      calls.push(`${name}:${title}`);
      if (fails(name, args)) throw 'database is locked';
      return answer(title);
    },
    onEvent: () => {},
  });
  return calls;
}

const change = (title: string) => ({ chapterId: 'c1', title, chapterOrder: 1 });
const settle = () => act(async () => { await vi.advanceTimersByTimeAsync(0); });
const alerts = { successMessage: vi.fn(), errorMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };
const mountRunner = () =>
  renderHook(() => useOperationQueueRunner(), {
    wrapper: ({ children }: { children: ReactNode }) => createElement(AlertContext.Provider, { value: alerts }, children),
  });

beforeEach(() => {
  vi.useFakeTimers();
  vi.clearAllMocks();
});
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

// Changes a, b, c in that order; `answers` gives what each replay of a
// change answers (an Error is a rejection), absent ones answer true.
const locked = new Error('database is locked');
const op = (id: string) => ({ id, channel: 'update_chapter', data: change(id), timestamp: 0 }) as QueuedOperation;

describe('one pass of replay', () => {
  it.each<{ name: string; answers: Record<string, unknown>; before?: StuckChange; calls: string[]; settled: string[]; dropped: string[]; stuck?: Omit<StuckChange, 'error'> }>([
    { name: 'every answer but false is success', answers: { a: undefined, b: null, c: { id: 'x' } }, calls: ['a', 'b', 'c'], settled: ['a', 'b', 'c'], dropped: [] },
    { name: 'false drops the change at once and the rest go on', answers: { a: false }, calls: ['a', 'b', 'c'], settled: ['a', 'b', 'c'], dropped: ['a'] },
    { name: 'a rejection stops the pass before anything behind it', answers: { b: locked }, calls: ['a', 'b'], settled: ['a'], dropped: [], stuck: { id: 'b', failures: 1 } },
    { name: 'the failures of the change stuck before keep counting', answers: { a: locked }, before: { id: 'a', failures: 2, error: locked }, calls: ['a'], settled: [], dropped: [], stuck: { id: 'a', failures: 3 } },
    { name: 'a stuck change that has left the queue counts for nothing', answers: { a: locked }, before: { id: 'gone', failures: triesBeforeGivingUp - 1, error: locked }, calls: ['a'], settled: [], dropped: [], stuck: { id: 'a', failures: 1 } },
    { name: 'the last try failing gives the change up and the rest go on', answers: { a: locked, c: false }, before: { id: 'a', failures: triesBeforeGivingUp - 1, error: locked }, calls: ['a', 'b', 'c'], settled: ['a', 'b', 'c'], dropped: ['a', 'c'] },
  ])('$name', async ({ answers, before, calls, settled, dropped, stuck }) => {
    const replayed: string[] = [];
    const left: string[] = [];
    const outcome = await replayInOrder(
      [op('a'), op('b'), op('c')],
      async ({ id }) => {
        replayed.push(id);
        if (answers[id] instanceof Error) throw answers[id];
        return id in answers ? answers[id] : true;
      },
      before,
      (id) => left.push(id),
    );
    expect(replayed).toEqual(calls);
    expect([outcome.settled, left, outcome.dropped.map(({ id }) => id)]).toEqual([settled, settled, dropped]);
    expect(outcome.stuck).toEqual(stuck && { ...stuck, error: locked });
  });
});

describe('what a pass tells the user', () => {
  const stuckAfter = (failures: number) => ({ id: 'a', failures, error: locked });
  it.each<{ name: string; outcome: Omit<PassOutcome, 'settled'>; notices: ReturnType<typeof noticesOf> }>([
    { name: 'nothing when all went well', outcome: { dropped: [] }, notices: [] },
    { name: 'the failure, at the first try only', outcome: { dropped: [], stuck: stuckAfter(1) }, notices: [{ kind: 'retrying', error: locked }] },
    { name: 'nothing again at the later tries', outcome: { dropped: [], stuck: stuckAfter(2) }, notices: [] },
    { name: 'one notice for all the dropped changes', outcome: { dropped: [op('a'), op('b')] }, notices: [{ kind: 'dropped', count: 2 }] },
    { name: 'the dropped ones and the new failure behind them', outcome: { dropped: [op('a')], stuck: { ...stuckAfter(1), id: 'b' } }, notices: [{ kind: 'dropped', count: 1 }, { kind: 'retrying', error: locked }] },
  ])('$name', ({ outcome, notices }) => {
    expect(noticesOf({ settled: [], ...outcome })).toEqual(notices);
  });
});

describe('the change queue', () => {
  it('replays changes in the order they came, one answered before the next, and forgets them', async () => {
    // a command answering nothing has done its work too
    const calls = host(() => false, (title) => (title === 'un' ? null : 'srv-2'));
    const { result } = mountRunner();
    act(() => {
      result.current.addToQueue('update_chapter', change('un'));
      result.current.addToQueue('add_chapter', { bookId: 'b1', title: 'deux', chapterOrder: 2, chapterId: 'srv-2' });
    });
    await settle();
    expect(calls).toEqual(['update_chapter:un', 'add_chapter:deux']);
    expect(result.current.queue).toEqual([]);
    expect(result.current.isProcessing).toBe(false);
    expect([alerts.errorMessage.mock.calls, alerts.warningMessage.mock.calls]).toEqual([[], []]);
  });

  it('keeps a failed change at the head with everything behind it, and tries again only after the back-off', async () => {
    let failing = true;
    const calls = host((_, args) => failing && (args.data as { title: string }).title === 'un');
    const { result } = mountRunner();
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

  it('tells of a failing change once, gives it up after the last try, says so, and replays the changes behind it', async () => {
    const calls = host((_, args) => (args.data as { title: string }).title === 'un');
    const { result } = mountRunner();
    act(() => {
      result.current.addToQueue('update_chapter', change('un'));
      result.current.addToQueue('update_chapter', change('deux'));
    });
    await settle();
    expect(alerts.warningMessage.mock.calls).toEqual([
      ["La copie locale n'a pas pu enregistrer une modification faite en ligne : database is locked. Nouvel essai en cours."],
    ]);
    for (let failures = 1; failures < triesBeforeGivingUp - 1; failures += 1) {
      await act(async () => { await vi.advanceTimersByTimeAsync(retryDelayMs(failures)); });
    }
    // one try left: still waiting, nothing more said, the later change held
    expect(calls).toEqual(Array(triesBeforeGivingUp - 1).fill('update_chapter:un'));
    expect(alerts.errorMessage).not.toHaveBeenCalled();
    await act(async () => { await vi.advanceTimersByTimeAsync(retryDelayMs(triesBeforeGivingUp - 1)); });
    expect(calls.slice(triesBeforeGivingUp - 1)).toEqual(['update_chapter:un', 'update_chapter:deux']);
    expect(alerts.errorMessage.mock.calls).toEqual([
      ["La copie locale n'a pas pu prendre une modification faite en ligne. La prochaine synchronisation la remettra à jour."],
    ]);
    expect(alerts.warningMessage).toHaveBeenCalledOnce();
    expect(result.current.queue).toEqual([]);
  });

  it('drops the changes answered false at once, with one notice for the pass, and goes on', async () => {
    const calls = host(() => false, (title) => title !== 'un' && title !== 'deux');
    const { result } = mountRunner();
    act(() => {
      for (const title of ['un', 'deux', 'trois']) result.current.addToQueue('update_chapter', change(title));
    });
    await settle();
    expect(calls).toEqual(['update_chapter:un', 'update_chapter:deux', 'update_chapter:trois']);
    expect(alerts.errorMessage.mock.calls).toEqual([
      ["La copie locale n'a pas pu prendre 2 modifications faites en ligne. La prochaine synchronisation la remettra à jour."],
    ]);
    expect(result.current.queue).toEqual([]);
    // nothing waits: the next change goes at once
    act(() => void result.current.addToQueue('update_chapter', change('quatre')));
    await settle();
    expect(calls.at(-1)).toBe('update_chapter:quatre');
  });

  it.each([
    { name: 'a misspelt command', channel: 'update_chapterz' },
    { name: 'the empty name', channel: '' },
  ])('refuses $name and queues nothing', async ({ channel }) => {
    const calls = host(() => false);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { result } = mountRunner();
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
