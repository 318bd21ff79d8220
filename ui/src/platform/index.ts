// The interface's only way to its host. Nothing outside this folder reaches
// the message handler, the loopback server or the network directly.
export { invoke, shellCall } from './invoke';
export { listen, emit } from './events';
export { currentWindow, getWindow, createWindow, type AppWindow, type WindowOptions } from './windows';
export { openUrl, isOpenableUrl } from './opener';
export { httpFetch, requestCancelledText } from './http';
export { transport, type Transport, type TransportKind } from './transport';
export { PageWithoutKeyError } from './serve-transport';
