// The one seam between the interface and its host. Two hosts exist: the
// native window (a script message handler installed by the shell) and serve
// mode (the loopback HTTP server). Both carry the same calls: program
// commands by name, and the shell's own services under "shell." names.
import { createNativeTransport, nativeHost } from './native-transport';
import { createServeTransport } from './serve-transport';

export type TransportKind = 'native' | 'serve';

export type EventHandler = (event: string, payload: unknown) => void;

export interface Transport {
  readonly kind: TransportKind;
  // The label of the window this page runs in ("main" or "login").
  readonly windowLabel: string;
  // Resolves with the answer's JSON value; rejects with the raw rejection
  // value (for a command: the JSON string of the error's user message).
  call(name: string, args: Record<string, unknown>): Promise<unknown>;
  // Every event the host sends to this page.
  onEvent(handler: EventHandler): void;
}

let current: Transport | undefined;

export function transport(): Transport {
  current ??= nativeHost() ? createNativeTransport() : createServeTransport();
  return current;
}

// For tests: replace the detected transport.
export function setTransportForTesting(replacement: Transport | undefined): void {
  current = replacement;
}
