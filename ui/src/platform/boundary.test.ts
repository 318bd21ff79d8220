// Only the platform layer may touch the host: the message handler, the
// loopback server, the browser's own network access.
import { expect, it } from 'vitest';

const sources = import.meta.glob<string>(['../**/*.{ts,tsx}', '!../**/*.test.{ts,tsx}', '!../platform/**'], {
  query: '?raw',
  import: 'default',
  eager: true,
});
const hostAccess = /\bfetch\(|\bEventSource\b|__velkoraHost|webkit\.messageHandlers|XMLHttpRequest|['"`]\/ipc/;

it('keeps every access to the host inside src/platform', () => {
  expect(Object.keys(sources)).toContain('../main.tsx');
  const offenders = Object.entries(sources)
    .filter(([, text]) => hostAccess.test(text))
    .map(([path]) => path);
  expect(offenders).toEqual([]);
});
