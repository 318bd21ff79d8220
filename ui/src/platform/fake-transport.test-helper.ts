// A transport that answers shell calls from a table, for the platform
// layer's own tests.
import { setTransportForTesting, type EventHandler, type Transport } from './transport';

export type Answer = (args: Record<string, unknown>) => unknown;

export interface FakeHost {
  calls: { name: string; args: Record<string, unknown> }[];
  answers: Map<string, Answer>;
  send(event: string, payload: unknown): void;
}

export function installFakeTransport(kind: Transport['kind'] = 'native', windowLabel = 'main'): FakeHost {
  const handlers: EventHandler[] = [];
  const host: FakeHost = {
    calls: [],
    answers: new Map(),
    send: (event, payload) => handlers.forEach((handler) => handler(event, payload)),
  };
  setTransportForTesting({
    kind,
    windowLabel,
    async call(name, args) {
      host.calls.push({ name, args });
      const answer = host.answers.get(name);
      if (!answer) throw `no fake answer for ${name}`;
      return answer(args);
    },
    onEvent: (handler) => void handlers.push(handler),
  });
  return host;
}
