// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';

import type { WebService } from '../api/webService';
import { canTakeRoad, createBookChannel, type ChannelState } from './bookChannel';

function channelFor(state: ChannelState, { serverFails = false, localFails = false } = {}) {
  const sent: [string, ...unknown[]][] = [];
  const answer = (name: string) => async (...args: unknown[]) => {
    sent.push([name, ...args]);
    if (serverFails) throw new Error('Le service ne répond pas');
    return { from: 'server', id: 'server-id' };
  };
  const web: WebService = {
    get: answer('GET'), post: answer('POST'), put: answer('PUT'), patch: answer('PATCH'), delete: answer('DELETE'), upload: answer('UPLOAD'),
  };
  const invoke = vi.fn(async (command: string, args: Record<string, unknown>) => {
    if (localFails) throw 'not an error object';
    return { from: 'local', command, args };
  });
  const addToQueue = vi.fn(() => true);
  const showError = vi.fn();
  const readiness = { signedIn: true, databaseOpen: true };
  const channel = createBookChannel({ state, readiness, web, invoke, addToQueue, showError, unknownErrorText: 'Erreur inconnue' });
  return { channel, sent, invoke, addToQueue, showError };
}

const states = {
  offline: { offline: true, localOnly: false, hasLocalCopy: true },
  localOnly: { offline: false, localOnly: true, hasLocalCopy: false },
  serverWithCopy: { offline: false, localOnly: false, hasLocalCopy: true },
  serverOnly: { offline: false, localOnly: false, hasLocalCopy: false },
} satisfies Record<string, ChannelState>;

const rename = {
  command: 'update_chapter',
  data: { chapterId: 'c1', title: 'Chapitre un', chapterOrder: 1 },
  server: { method: 'POST', path: 'chapter/update', body: { chapterId: 'c1', title: 'Chapitre un', chapterOrder: 1 } },
} as const;

describe('the channel of a book screen', () => {
  it.each([
    { state: 'offline', road: 'local', local: true, server: [], queued: false },
    { state: 'localOnly', road: 'local', local: true, server: [], queued: false },
    { state: 'serverWithCopy', road: 'server', local: false, server: ['POST'], queued: true },
    { state: 'serverOnly', road: 'server', local: false, server: ['POST'], queued: false },
  ] as const)('writes a change of a book $state through the $road road', async ({ state, road, local, server, queued }) => {
    const { channel, sent, invoke, addToQueue } = channelFor(states[state]);
    expect(channel.road).toBe(road);
    const result = await channel.write(rename);
    expect(result?.road).toBe(road);
    expect(invoke.mock.calls).toEqual(local ? [['update_chapter', { data: rename.data }]] : []);
    expect(sent.map(([method]) => method)).toEqual(server);
    expect(addToQueue.mock.calls).toEqual(queued ? [['update_chapter', rename.data]] : []);
  });

  it.each([
    { state: 'offline', calls: 'local' },
    { state: 'localOnly', calls: 'local' },
    { state: 'serverWithCopy', calls: 'server' },
    { state: 'serverOnly', calls: 'server' },
  ] as const)('reads a book $state from the $calls road and queues nothing', async ({ state, calls }) => {
    const { channel, sent, invoke, addToQueue } = channelFor(states[state]);
    const answer = await channel.read({
      command: 'get_chapters',
      args: { bookId: 'b1' },
      server: { method: 'GET', path: 'chapter/list', query: { bookId: 'b1' } },
    });
    expect(answer).toMatchObject({ from: calls });
    expect(invoke).toHaveBeenCalledTimes(calls === 'local' ? 1 : 0);
    expect(sent).toEqual(calls === 'server' ? [['GET', 'chapter/list', { bookId: 'b1' }]] : []);
    expect(addToQueue).not.toHaveBeenCalled();
  });

  it('queues the record made from the server answer: a creation keeps the server id', async () => {
    const { channel, addToQueue } = channelFor(states.serverWithCopy);
    await channel.write({
      command: 'add_chapter',
      data: { bookId: 'b1', title: 'Nouveau', chapterOrder: 3 },
      server: { method: 'POST', path: 'chapter/add', body: { bookId: 'b1', title: 'Nouveau', chapterOrder: 3 } },
      queued: (answer) => ({ bookId: 'b1', title: 'Nouveau', chapterOrder: 3, chapterId: (answer as { id: string }).id }),
    });
    expect(addToQueue).toHaveBeenCalledWith('add_chapter', { bookId: 'b1', title: 'Nouveau', chapterOrder: 3, chapterId: 'server-id' });
  });

  it('sends a deletion with the deletion time of its record, so the queued tombstone has the same second', async () => {
    const { channel, sent, addToQueue } = channelFor(states.serverWithCopy);
    const data = { chapterId: 'c1', bookId: 'b1', deletedAt: 1_700_000_000 };
    await channel.write({ command: 'remove_chapter', data, server: { method: 'DELETE', path: 'chapter/remove', body: data } });
    expect(sent).toEqual([['DELETE', 'chapter/remove', data, 1_700_000_000]]);
    expect(addToQueue).toHaveBeenCalledWith('remove_chapter', data);
  });

  it.each([
    { name: 'the server refuses: its message, nothing queued', state: states.serverWithCopy, fails: { serverFails: true }, shown: 'Le service ne répond pas' },
    { name: 'the local command fails without a message: the given text', state: states.offline, fails: { localFails: true }, shown: 'Le chapitre est introuvable' },
  ])('answers undefined and shows the error when $name', async ({ state, fails, shown }) => {
    const { channel, addToQueue, showError } = channelFor(state, fails);
    expect(await channel.write({ ...rename, failureText: 'Le chapitre est introuvable' })).toBeUndefined();
    expect(showError.mock.calls).toEqual([[shown]]);
    expect(addToQueue).not.toHaveBeenCalled();
  });

  it('shows the general failure text when neither the failure nor the screen has one', async () => {
    const { channel, showError } = channelFor(states.localOnly, { localFails: true });
    expect(await channel.read({ command: 'get_books', args: {}, server: { method: 'GET', path: 'books' } })).toBeUndefined();
    expect(showError.mock.calls).toEqual([['Erreur inconnue']]);
  });

  it('rejects with the failure through readOrThrow and writeOrThrow, queuing nothing and showing nothing', async () => {
    const { channel, addToQueue, showError } = channelFor(states.serverWithCopy, { serverFails: true });
    await expect(channel.writeOrThrow(rename)).rejects.toThrow('Le service ne répond pas');
    await expect(channel.readOrThrow({ command: 'get_books', args: {}, server: { method: 'GET', path: 'books' } })).rejects.toThrow('Le service ne répond pas');
    expect(addToQueue).not.toHaveBeenCalled();
    expect(showError).not.toHaveBeenCalled();
  });

  it.each([
    { state: 'serverOnly', signedIn: false, databaseOpen: true, ready: false },
    { state: 'serverOnly', signedIn: true, databaseOpen: false, ready: true },
    { state: 'offline', signedIn: true, databaseOpen: false, ready: false },
    { state: 'offline', signedIn: false, databaseOpen: true, ready: true },
    { state: 'localOnly', signedIn: false, databaseOpen: false, ready: true },
  ] as const)('a book $state, signed in $signedIn, database open $databaseOpen: ready $ready', ({ state, signedIn, databaseOpen, ready }) => {
    expect(canTakeRoad(states[state], { signedIn, databaseOpen })).toBe(ready);
  });
});
