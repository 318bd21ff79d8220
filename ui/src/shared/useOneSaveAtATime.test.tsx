import { act, renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';

import { useOneSaveAtATime } from './useOneSaveAtATime';

// A save that ends when the test says so.
function heldSave() {
  const calls: Array<() => void> = [];
  const save = () => new Promise<void>((resolve) => calls.push(resolve));
  return { calls, saveRef: { current: save } };
}

describe('one save at a time', () => {
  it('ignores a second click while a save runs, and saves again once it ended', async () => {
    const { calls, saveRef } = heldSave();
    const { result } = renderHook(() => useOneSaveAtATime(saveRef));
    let first!: Promise<void>;
    act(() => {
      first = result.current.save();
    });
    expect(result.current.saving).toBe(true);
    await act(() => result.current.save());
    expect(calls).toHaveLength(1);

    await act(async () => {
      calls[0]();
      await first;
    });
    expect(result.current.saving).toBe(false);
    act(() => void result.current.save());
    expect(calls).toHaveLength(2);
  });

  it('is no longer busy after a save that failed, and does nothing without a page save', async () => {
    const saveRef = { current: () => Promise.reject(new Error('refused')) as Promise<void> };
    const { result } = renderHook(() => useOneSaveAtATime(saveRef));
    await act(() => result.current.save().catch(() => undefined));
    expect(result.current.saving).toBe(false);

    const empty = renderHook(() => useOneSaveAtATime({ current: null }));
    await act(() => empty.result.current.save());
    expect(empty.result.current.saving).toBe(false);
  });
});
