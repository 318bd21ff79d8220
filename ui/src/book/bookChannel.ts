// The one road of a book or series screen to its data: the local command
// when the user works offline or the work is kept only on this machine, the
// web service otherwise; a change sent to the web service for a work that
// also has a synchronised local copy is queued so that copy follows.
// `readOrThrow` and `writeOrThrow` reject with the failure, for screens
// that word it themselves; `read` and `write` show it as an error toast and
// answer undefined.
import type { Lang, Query } from '../api/apiUrl';
import type { WebService } from '../api/webService';
import type { AnswerOf, ArgsOf, CommandName, DataCommandName, DataOf } from '../commands/commandTable';
import { messageOf } from '../shared/messageOf';
import type { AddToQueue } from '../sync/changeQueue';

export type Road = 'local' | 'server';

// What the choice depends on.
export interface ChannelState {
  // Offline by choice or for want of a network.
  offline: boolean;
  // The work is kept only on this machine.
  localOnly: boolean;
  // The work is on the server and also has a synchronised local copy.
  hasLocalCopy: boolean;
}

// Whether the chosen road can be taken yet: the web service needs the
// sign-in token; offline, the local database opens only after the PIN.
export interface ChannelReadiness {
  signedIn: boolean;
  databaseOpen: boolean;
}

export const roadOf = ({ offline, localOnly }: ChannelState): Road => (offline || localOnly ? 'local' : 'server');
export const queuesChanges = (state: ChannelState) => roadOf(state) === 'server' && state.hasLocalCopy;
export const canTakeRoad = (state: ChannelState, { signedIn, databaseOpen }: ChannelReadiness) =>
  roadOf(state) === 'server' ? signedIn : !state.offline || databaseOpen;

// A request of the web service, bound to the signed-in user by the channel.
export type ServerRequest =
  | { method: 'GET'; path: string; query?: Query }
  // `language` overrides the page's for a request the server reads in one.
  | { method: 'POST'; path: string; body: unknown; language?: Lang }
  | { method: 'PUT' | 'PATCH'; path: string; body: unknown }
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
  // creation, the id the server gave the new entity); null queues nothing
  // (a creation answered without an id would make a second entity there).
  queued?: (serverAnswer: unknown) => DataOf<N> | null;
  failureText?: string;
}

export type WriteResult<N extends CommandName> = { road: 'local'; answer: AnswerOf<N> } | { road: 'server'; answer: unknown };

export interface BookChannel {
  road: Road;
  // The road can be taken now (see ChannelReadiness); a screen loads when
  // this turns true.
  ready: boolean;
  // Reads through the local command or the web service. The web service
  // answers the same record as the command (not checked here).
  readOrThrow<N extends CommandName>(request: ReadRequest<N>): Promise<AnswerOf<N>>;
  // Writes through the local command or the web service, queuing the change
  // for a synchronised local copy after the server took it (a refused
  // request queues nothing).
  writeOrThrow<N extends DataCommandName>(request: WriteRequest<N>): Promise<WriteResult<N>>;
  // The same, the failure shown (its message, else the request's
  // failureText, else the general text) and answered as undefined.
  read<N extends CommandName>(request: ReadRequest<N>): Promise<AnswerOf<N> | undefined>;
  write<N extends DataCommandName>(request: WriteRequest<N>): Promise<WriteResult<N> | undefined>;
}

export interface ChannelDeps {
  state: ChannelState;
  readiness: ChannelReadiness;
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
      return web.post(request.path, request.body, request.language);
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

export function createBookChannel({ state, readiness, web, invoke, addToQueue, showError, unknownErrorText }: ChannelDeps): BookChannel {
  const road = roadOf(state);
  const shown = <T>(work: () => Promise<T>, failureText?: string) =>
    work().catch((failure: unknown) => {
      showError(messageOf(failure) ?? failureText ?? unknownErrorText);
      return undefined;
    });
  const channel: BookChannel = {
    road,
    ready: canTakeRoad(state, readiness),
    async readOrThrow(request) {
      const answer = road === 'local' ? await invoke(request.command, request.args) : await sendToServer(web, request.server);
      return answer as AnswerOf<typeof request.command>;
    },
    async writeOrThrow(request) {
      if (road === 'local') {
        const answer = await invoke(request.command, { data: request.data });
        return { road, answer: answer as AnswerOf<typeof request.command> };
      }
      const answer = await sendToServer(web, request.server);
      if (queuesChanges(state)) {
        const replayed = request.queued ? request.queued(answer) : request.data;
        if (replayed !== null) addToQueue(request.command, replayed);
      }
      return { road, answer };
    },
    read: (request) => shown(() => channel.readOrThrow(request), request.failureText),
    write: (request) => shown(() => channel.writeOrThrow(request), request.failureText),
  };
  return channel;
}
