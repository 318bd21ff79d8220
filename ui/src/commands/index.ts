// The interface's road to the back end: `invokeCommand` and one typed
// operation per command the screens call. The operation queue's replay and
// the series-field upload call `invokeCommand` themselves.
export { invokeCommand, commandError, type CommandArgs } from './invokeCommand';
export * from './account';
export * from './books';
export * from './chapters';
export * from './story';
export * from './characters';
export * from './locations';
export * from './worlds';
export * from './spells';
export * from './notes';
export * from './sync';
