import { transport } from './transport';

// Calls a program command by name with one argument object. Resolves with
// the command's JSON answer; rejects with the raw rejection value, as a rule
// the text of the failed command's user message.
export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  return transport().call(command, args) as Promise<T>;
}

// Calls one of the shell's own services ("shell.window.create" and the
// like); the shell checks each call against the windows' permissions.
export function shellCall<T = unknown>(operation: string, args: Record<string, unknown> = {}): Promise<T> {
  return transport().call(`shell.${operation}`, args) as Promise<T>;
}
