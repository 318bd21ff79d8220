// A table of routes: method and path (relative to the service root, without
// the leading "/") to a handler. Endpoint families add their routes here.

export class Router {
  #routes = new Map();

  add(method, path, handler) {
    const key = `${method.toUpperCase()} ${path}`;
    if (this.#routes.has(key)) throw new Error(`route registered twice: ${key}`);
    this.#routes.set(key, handler);
  }

  get(path, handler) { this.add('GET', path, handler); }
  post(path, handler) { this.add('POST', path, handler); }
  put(path, handler) { this.add('PUT', path, handler); }
  patch(path, handler) { this.add('PATCH', path, handler); }
  delete(path, handler) { this.add('DELETE', path, handler); }

  find(method, path) {
    return this.#routes.get(`${method} ${path}`) ?? null;
  }

  knowsPath(path) {
    for (const key of this.#routes.keys()) if (key.slice(key.indexOf(' ') + 1) === path) return true;
    return false;
  }
}
