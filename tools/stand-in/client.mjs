// Helpers for tests that drive a running stand-in through its control door.

export function standInClient(baseUrl) {
  const at = (path) => new URL(path, baseUrl).toString();
  async function call(method, path, body) {
    const response = await fetch(at(path), {
      method,
      headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`stand-in ${method} ${path}: ${response.status} ${answer.message}`);
    return answer;
  }
  return {
    control: (order) => call('POST', '__stand-in/control', order),
    reset: () => call('POST', '__stand-in/control', { reset: true }),
    // The held calls of a path, or of every path.
    release: (path) => call('POST', '__stand-in/control', { release: path ?? true }),
    requests: async (filter = {}) => {
      const query = new URLSearchParams(Object.entries(filter).filter(([, value]) => value != null));
      return (await call('GET', `__stand-in/log?${query}`)).requests;
    },
    clearLog: () => call('DELETE', '__stand-in/log'),
    seedLibrary: (order) => call('POST', '__stand-in/library', order),
    library: (email) => call('GET', `__stand-in/library${email ? `?email=${encodeURIComponent(email)}` : ''}`),
    records: (email) => call('GET', `__stand-in/records${email ? `?email=${encodeURIComponent(email)}` : ''}`),
  };
}
