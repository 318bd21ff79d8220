// Per-test behaviour set through the control endpoint: rules that delay a
// call, answer it with a chosen status and body, or drop its connection.
//
// A rule: { method?, path, delayMs?, hold?: true, respond?: { status, body?, contentType? },
//           drop?: true, cut?: 'midway' | 'after', times? }. Without `method`
// it matches every method; `times` counts how many calls it applies to
// (every call when absent). `hold` keeps the call waiting, once logged,
// until the tests release it: a state that lasts while a call runs can be
// looked at for as long as a test needs, however slow the machine. `drop`
// closes the connection once the request has arrived, before it is
// handled; `cut` 'midway' closes it when half of the request's body has
// arrived (nothing is handled), 'after' once the call has been handled and
// stored, in place of its answer.

const CUTS = ['midway', 'after'];

export class Behaviour {
  #rules = [];
  #held = [];

  add(rules) {
    for (const rule of rules) {
      if (typeof rule?.path !== 'string') throw new Error('a rule needs a path');
      if (rule.times != null && !(Number.isInteger(rule.times) && rule.times > 0)) throw new Error('times must be a positive integer');
      if (rule.cut != null && !CUTS.includes(rule.cut)) throw new Error(`cut must be one of ${CUTS.join(', ')}`);
      if (rule.hold != null && rule.hold !== true) throw new Error('hold must be true');
      this.#rules.push({ ...rule, method: rule.method?.toUpperCase() });
    }
  }

  clear() {
    this.#rules = [];
    this.release();
  }

  // Settles once the call of that path is released.
  hold(path) {
    return new Promise((resolve) => this.#held.push({ path, resolve }));
  }

  // Lets the held calls of a path (of every path without one) go on, and
  // drops their holding rules not used up, so that a call arriving later
  // is never held with no one to release it.
  release(path) {
    const chosen = (entry) => path === undefined || entry.path === path;
    this.#rules = this.#rules.filter((rule) => !(rule.hold && chosen(rule)));
    const going = this.#held.filter(chosen);
    this.#held = this.#held.filter((entry) => !chosen(entry));
    for (const { resolve } of going) resolve();
  }

  get heldCount() {
    return this.#held.length;
  }

  list() {
    return this.#rules.map((rule) => ({ ...rule }));
  }

  // The first rule matching the call, used up by one when it counts its calls.
  take(method, path) {
    const index = this.#rules.findIndex((rule) => rule.path === path && (rule.method == null || rule.method === method));
    if (index < 0) return null;
    const rule = this.#rules[index];
    if (rule.times != null) {
      rule.times -= 1;
      if (rule.times === 0) this.#rules.splice(index, 1);
    }
    return rule;
  }
}

export function pause(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
