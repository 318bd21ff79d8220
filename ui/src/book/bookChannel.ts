// The one road of a book screen to its data: the local command when the
// user works offline or the book is kept only on this machine, the web
// service otherwise; a change sent to the web service for a book that also
// has a synchronised local copy is queued so that copy follows. Failures
// are shown as an error toast and answered as undefined.
import type { Query } from '../api/apiUrl';
import type { WebService } from '../api/webService';
import type { AnswerOf, ArgsOf, CommandName, DataCommandName, DataOf } from '../commands/commandTable';
import { messageOf } from '../shared/messageOf';
import type { AddToQueue } from '../sync/changeQueue';

export type Road = 'local' | 'server';

// What the choice depends on.
export interface ChannelState {
  // Offline by choice or for want of a network.
  offline: boolean;
  // The book is kept only on this machine.
  localOnly: boolean;
  // The book is on the server and also has a synchronised local copy.
  hasLocalCopy: boolean;
}

export const roadOf = ({ offline, localOnly }: ChannelState): Road => (offline || localOnly ? 'local' : 'server');
export const queuesChanges = (state: ChannelState) => roadOf(state) === 'server' && state.hasLocalCopy;

// A request of the web service, bound to the signed-in user by the channel.
export type ServerRequest =
  | { method: 'GET'; path: string; query?: Query }
  | { method: 'POST' | 'PUT' | 'PATCH'; path: string; body: unknown }
  | { method: 'DELETE'; path: string; body: Record<string, unknown> };

export interface ReadRequest<N extends CommandName> {
  command: N;
  args: ArgsOf<N>;
  server: ServerRequest;
  // Shown when the failure carries no message of its own.
  failureText?: string;
}

export interface WriteRequest<N extends DataCommandName> {
  command: N;
  // The local command's record; queued as it is unless `queued` says otherwise.
  data: DataOf<N>;
  server: ServerRequest;
  // The record the local copy replays, from the server's answer (for a
  // creation, the id the server gave the new entity).
  queued?: (serverAnswer: unknown) => DataOf<N>;
  failureText?: string;
}

export type WriteResult<N extends CommandName> = { road: 'local'; answer: AnswerOf<N> } | { road: 'server'; answer: unknown };

export interface BookChannel {
  road: Road;
  // Reads through the local command or the web service. The web service
  // answers the same record as the command (not checked here).
  read<N extends CommandName>(request: ReadRequest<N>): Promise<AnswerOf<N> | undefined>;
  // Writes through the local command or the web service, queuing the change
  // for a synchronised local copy after the server took it.
  write<N extends DataCommandName>(request: WriteRequest<N>): Promise<WriteResult<N> | undefined>;
}

export interface ChannelDeps {
  state: ChannelState;
  web: WebService;
  invoke: (command: CommandName, args: Record<string, unknown>) => Promise<unknown>;
  addToQueue: AddToQueue;
  showError: (message: string) => void;
  // The general failure text.
  unknownErrorText: string;
}

export function sendToServer(web: WebService, request: ServerRequest): Promise<unknown> {
  switch (request.method) {
    case 'GET':
      return web.get(request.path, request.query);
    case 'POST':
      return web.post(request.path, request.body);
    case 'PUT':
      return web.put(request.path, request.body);
    case 'PATCH':
      return web.patch(request.path, request.body);
    case 'DELETE': {
      // The body's deletion time reaches the server unchanged, so the queued
      // change's tombstone carries the same second.
      const deletedAt = request.body.deletedAt;
      return web.delete(request.path, request.body, typeof deletedAt === 'number' ? deletedAt : undefined);
    }
  }
}

export function createBookChannel({ state, web, invoke, addToQueue, showError, unknownErrorText }: ChannelDeps): BookChannel {
  const road = roadOf(state);
  const fail = (failure: unknown, failureText?: string) => {
    showError(messageOf(failure) ?? failureText ?? unknownErrorText);
    return undefined;
  };
  return {
    road,
    async read(request) {
      try {
        const answer = road === 'local' ? await invoke(request.command, request.args) : await sendToServer(web, request.server);
        return answer as AnswerOf<typeof request.command>;
      } catch (failure) {
        return fail(failure, request.failureText);
      }
    },
    async write(request) {
      if (road === 'local') {
        try {
          const answer = await invoke(request.command, { data: request.data });
          return { road, answer: answer as AnswerOf<typeof request.command> };
        } catch (failure) {
          return fail(failure, request.failureText);
        }
      }
      let answer: unknown;
      try {
        answer = await sendToServer(web, request.server);
      } catch (failure) {
        return fail(failure, request.failureText);
      }
      if (queuesChanges(state)) addToQueue(request.command, request.queued ? request.queued(answer) : request.data);
      return { road, answer };
    },
  };
}
