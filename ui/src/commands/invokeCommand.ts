import { invoke } from '../platform';

export type CommandArgs = Record<string, unknown>;

// The error a refused command surfaces as. The back end rejects with the
// failed command's user message as a text; anything else is turned into an
// error whose message is the best text the value offers.
export function commandError(rejection: unknown): Error {
  if (rejection instanceof Error) return rejection;
  if (typeof rejection === 'string') return new Error(rejection);
  if (rejection !== null && typeof rejection === 'object' && 'message' in rejection) {
    return new Error(String((rejection as { message: unknown }).message));
  }
  return new Error(String(rejection));
}

// Calls a back-end command by name with one argument object (an empty one
// when none is given) and answers its JSON value unchanged. Never retries,
// logs or shows anything: callers show the error's message.
export async function invokeCommand<T = unknown>(command: string, args: CommandArgs = {}): Promise<T> {
  try {
    return await invoke<T>(command, args);
  } catch (rejection) {
    throw commandError(rejection);
  }
}
