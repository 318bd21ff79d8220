import { useCallback, useEffect, useRef } from 'react';

const TICK_MS = 1000;
const STOP_AFTER_MS = 5000;

// Seconds spent typing: every key anywhere in the window starts a one-second
// tick when none runs and pushes its stop to five seconds after that key.
export function useTypingCounter() {
  const seconds = useRef(0);
  useEffect(() => {
    let interval: ReturnType<typeof setInterval> | null = null;
    let stop: ReturnType<typeof setTimeout> | null = null;
    const onKey = () => {
      interval ??= setInterval(() => {
        seconds.current += 1;
      }, TICK_MS);
      if (stop) clearTimeout(stop);
      stop = setTimeout(() => {
        if (interval) clearInterval(interval);
        interval = null;
      }, STOP_AFTER_MS);
    };
    window.addEventListener('keydown', onKey, { passive: true });
    return () => {
      window.removeEventListener('keydown', onKey);
      if (interval) clearInterval(interval);
      if (stop) clearTimeout(stop);
    };
  }, []);
  return {
    read: useCallback(() => seconds.current, []),
    reset: useCallback(() => {
      seconds.current = 0;
    }, []),
  };
}
