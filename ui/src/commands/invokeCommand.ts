import { invoke } from '../platform';
import type { AnswerOf, ArgsParameter, CommandName, PlannedCommandName } from './commandTable';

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

async function call<T>(command: string, args: CommandArgs): Promise<T> {
  try {
    return await invoke<T>(command, args);
  } catch (rejection) {
    throw commandError(rejection);
  }
}

// Calls a back-end command by name with its argument object (an empty one
// when the command needs none) and answers its JSON value unchanged. Names,
// arguments and answers are those of the generated command table. Never
// retries, logs or shows anything: callers show the error's message.
export function invokeCommand<N extends CommandName>(command: N, ...args: ArgsParameter<N>): Promise<AnswerOf<N>> {
  return call<AnswerOf<N>>(command, (args[0] ?? {}) as CommandArgs);
}

// The same for a command of the program's list the back end does not
// register yet; its operation declares the records itself.
export function invokePlannedCommand<T>(command: PlannedCommandName, args: CommandArgs = {}): Promise<T> {
  return call<T>(command, args);
}
