// Only web addresses leave the window for the system browser: an answer's
// link or an article's address of any other scheme opens nothing.
export function isWebAddress(address: string): boolean {
  try {
    const url = new URL(address);
    return url.protocol === 'http:' || url.protocol === 'https:';
  } catch {
    return false;
  }
}
