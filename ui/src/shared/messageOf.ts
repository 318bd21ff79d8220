// The message of a failure that is an error object with one; screens show
// a catalogue text of their own for anything else (a bridge failure is a
// plain text, never shown as it is).
export function messageOf(failure: unknown): string | null {
  return failure instanceof Error && failure.message !== '' ? failure.message : null;
}
