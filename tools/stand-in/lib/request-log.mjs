// Every request the service receives, in arrival order, for tests to read.

export class RequestLog {
  #entries = [];
  #next = 1;

  record(req, call, body) {
    this.#entries.push({
      seq: this.#next++,
      receivedAt: Date.now(),
      method: req.method,
      path: call.path,
      url: req.url,
      query: Object.fromEntries(call.query),
      queryOrder: [...call.query.keys()],
      headers: { ...req.headers },
      body: withoutFileBytes(body),
    });
  }

  list({ path, method } = {}) {
    return this.#entries.filter((entry) => (path == null || entry.path === path) && (method == null || entry.method === method));
  }

  clear() {
    this.#entries = [];
  }
}

// A multipart body is kept with its files' names, types and sizes; their
// bytes would only swell the log.
function withoutFileBytes(body) {
  if (body === null || typeof body !== 'object' || body.files === undefined || body.fields === undefined) return body;
  const files = Object.fromEntries(Object.entries(body.files).map(([name, { bytes, ...file }]) => [name, file]));
  return { fields: body.fields, files };
}
