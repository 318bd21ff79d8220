// The moment the application last counted as online, in Unix seconds, kept
// in the web view's local storage: every refresh asks for the deletions
// made since then.
const key = 'lastOnlineTimestamp';

export function readLastOnline(): number {
  const value = Number.parseInt(window.localStorage.getItem(key) ?? '', 10);
  return Number.isFinite(value) && value > 0 ? value : 0;
}

export function writeLastOnline(seconds: number) {
  window.localStorage.setItem(key, String(Math.floor(seconds)));
}

// The stamp a refresh earns: the second before it started. Deletions are
// listed strictly after the stamp, so one made during the refresh's first
// second is sent again next time rather than never.
export const stampBefore = (startedAtMs: number) => Math.floor(startedAtMs / 1000) - 1;
