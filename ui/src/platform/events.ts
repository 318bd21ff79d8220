import { shellCall } from './invoke';
import { transport, type EventHandler } from './transport';

type Listener = (payload: unknown) => void;

const listeners = new Map<string, Set<Listener>>();
let attached = false;

function deliver(...[event, payload]: Parameters<EventHandler>): void {
  for (const listener of [...(listeners.get(event) ?? [])]) listener(payload);
}

// Listens to an event sent to this page (`oauth-callback`, `auth-success`,
// ...); answers the function that stops listening.
export function listen(event: string, listener: Listener): () => void {
  if (!attached) {
    attached = true;
    transport().onEvent(deliver);
  }
  let set = listeners.get(event);
  if (!set) listeners.set(event, (set = new Set()));
  set.add(listener);
  return () => {
    set.delete(listener);
  };
}

// Sends an event to every window of the application, this one included.
export function emit(event: string, payload: unknown = null): Promise<void> {
  return shellCall('event.emit', { event, payload });
}
