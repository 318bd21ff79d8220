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
      body,
    });
  }

  list({ path, method } = {}) {
    return this.#entries.filter((entry) => (path == null || entry.path === path) && (method == null || entry.method === method));
  }

  clear() {
    this.#entries = [];
  }
}
