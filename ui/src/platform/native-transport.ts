// The native window's transport: the shell installs `__velkoraHost` in every
// document before the page's own scripts run.
import type { EventHandler, Transport } from './transport';

export interface NativeHost {
  readonly label: string;
  // Posts one JSON message; resolves with the shell's JSON reply text.
  call(message: string): Promise<string>;
  onEvent(handler: EventHandler): void;
}

type Reply = { ok: true; value: unknown } | { ok: false; error: unknown };

export function nativeHost(): NativeHost | undefined {
  return (globalThis as { __velkoraHost?: NativeHost }).__velkoraHost;
}

export function createNativeTransport(host: NativeHost = nativeHost()!): Transport {
  return {
    kind: 'native',
    windowLabel: host.label,
    async call(name, args) {
      const reply = JSON.parse(await host.call(JSON.stringify({ name, args }))) as Reply;
      if (reply.ok) return reply.value;
      throw reply.error;
    },
    onEvent(handler) {
      host.onEvent(handler);
    },
  };
}
