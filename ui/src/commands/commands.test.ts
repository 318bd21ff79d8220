import { afterEach, describe, expect, it } from 'vitest';

import { setTransportForTesting } from '../platform/transport';
import * as commands from './index';
import { invokeCommand } from './invokeCommand';
import { backEndCommandNames } from './generated/commandTable';
import { plannedCommandNames } from './plannedCommands';
import commandTable from '../../../tests/data/command_names.txt?raw';

afterEach(() => setTransportForTesting(undefined));

// A host that answers every command the same way and keeps the calls.
function hostAnswering(answer: (args: Record<string, unknown>) => unknown = () => null) {
  const calls: { name: string; args: Record<string, unknown> }[] = [];
  setTransportForTesting({
    kind: 'native',
    windowLabel: 'main',
    async call(name, args) {
      calls.push({ name, args });
      return answer(args);
    },
    onEvent: () => {},
  });
  return { calls };
}

describe('invokeCommand', () => {
  it('sends an empty argument object when none is given and hands the answer back unchanged', async () => {
    const host = hostAnswering(() => 'stored-token');
    expect(await commands.getToken()).toBe('stored-token');
    expect(host.calls).toEqual([{ name: 'get_token', args: {} }]);
  });

  const sameError = new TypeError('already an error');
  it.each([
    { rejection: 'No user session. Please log in first.', message: 'No user session. Please log in first.' },
    { rejection: { message: 42 }, message: '42' },
    { rejection: { message: 'from a record', code: 7 }, message: 'from a record' },
    { rejection: null, message: 'null' },
    { rejection: 17, message: '17' },
    { rejection: { reason: 'no message member' }, message: '[object Object]' },
  ])('turns the rejection $rejection into an error whose message is "$message"', async ({ rejection, message }) => {
    hostAnswering(() => {
      throw rejection;
    });
    const failure = await invokeCommand('get_books').catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toBe(message);
  });

  it('throws a rejection that is already an error object as that same object', async () => {
    hostAnswering(() => {
      throw sameError;
    });
    await expect(invokeCommand('get_books')).rejects.toBe(sameError);
  });
});

describe('argument shapes of the typed operations', () => {
  const record = { userId: 'u1', username: 'ana', email: 'ana@example.test' };
  const book = { velkBooks: [{ book_id: 'b1' }] } as unknown as Parameters<typeof commands.syncSaveBook>[0];
  it.each([
    { call: () => commands.getPlatform(), name: 'get_platform', args: {} },
    { call: () => commands.initUser('u1'), name: 'init_user', args: { data: { userId: 'u1' } } },
    { call: () => commands.dbInitialize('u1', 'key'), name: 'db_initialize', args: { userId: 'u1', encryptionKey: 'key' } },
    { call: () => commands.setToken('t'), name: 'set_token', args: { token: 't' } },
    { call: () => commands.getUserEncryptionKey('u1'), name: 'get_user_encryption_key', args: { userId: 'u1' } },
    { call: () => commands.offlinePinVerify('1234'), name: 'offline_pin_verify', args: { data: { pin: '1234' } } },
    { call: () => commands.offlineModeSet(true, 30), name: 'offline_mode_set', args: { data: { enabled: true, syncIntervalDays: 30 } } },
    { call: () => commands.getBookBasicInformation('b1'), name: 'get_book_basic_information', args: { bookId: 'b1' } },
    { call: () => commands.deleteBook('b1', 1700000000), name: 'delete_book', args: { data: { id: 'b1', deletedAt: 1700000000 } } },
    { call: () => commands.getChapters('b1'), name: 'get_chapters', args: { bookId: 'b1' } },
    { call: () => commands.getWholeChapter('c1', 2, 'b1'), name: 'get_whole_chapter', args: { data: { id: 'c1', version: 2, bookId: 'b1' } } },
    { call: () => commands.getNoteList('b1'), name: 'get_note_list', args: { data: { bookId: 'b1', seriesId: null } } },
    { call: () => commands.getNoteList('b1', 's1'), name: 'get_note_list', args: { data: { bookId: 'b1', seriesId: 's1' } } },
    { call: () => commands.syncSeriesToServer('s1'), name: 'sync_series_to_server', args: { seriesId: 's1' } },
    { call: () => commands.uploadSeriesToServer('s1'), name: 'upload_series_to_server', args: { seriesId: 's1' } },
    { call: () => commands.getTombstonesSince(1700000000), name: 'get_tombstones_since', args: { since: 1700000000 } },
    { call: () => commands.applyBookTombstones([]), name: 'apply_book_tombstones', args: { tombstones: [] } },
    { call: () => commands.syncSaveBook(book), name: 'sync_save_book', args: { data: book } },
    { call: () => commands.createCharacter({ name: 'Ana' } as never, 'b1'), name: 'create_character', args: { data: { character: { name: 'Ana' }, bookId: 'b1', id: undefined } } },
  ])('$name', async ({ call, name, args }) => {
    const host = hostAnswering();
    await call();
    expect(host.calls).toEqual([{ name, args }]);
  });

  it('passes a record given under data unchanged, the same object with no key added or removed', async () => {
    const host = hostAnswering();
    await commands.syncUser(record);
    expect(host.calls[0].args.data).toBe(record);
    expect(Object.keys(record)).toEqual(['userId', 'username', 'email']);
  });
});

// Every command the interface names must be one the back end's table holds.
describe('command names', () => {
  const known = new Set(commandTable.split('\n').map((line) => line.trim()).filter(Boolean));
  const sources = import.meta.glob<string>(['../**/*.{ts,tsx}', '!../**/*.test.{ts,tsx}'], {
    query: '?raw',
    import: 'default',
    eager: true,
  });

  const used = new Map<string, string>();
  for (const [file, text] of Object.entries(sources)) {
    for (const match of text.matchAll(/\binvoke(?:Planned)?Command(?:<[^(]*>)?\(\s*'([^']+)'/g)) used.set(match[1], file);
  }

  it('finds the typed operations', () => {
    expect(used.has('get_token')).toBe(true);
    expect(used.has('apply_series_tombstones')).toBe(true);
  });

  it('names only commands of the back end', () => {
    const unknown = [...used].filter(([name]) => !known.has(name)).map(([name, file]) => `${name} (${file})`);
    expect(unknown).toEqual([]);
  });

  // The generated table and the planned list together are the program's
  // list, each name in one of them: a name the back end now registers
  // leaves plannedCommands.ts, and its operation moves onto invokeCommand.
  it('splits the program list between the generated table and the planned names', () => {
    const registered = new Set<string>(backEndCommandNames);
    expect(plannedCommandNames.filter((name) => registered.has(name))).toEqual([]);
    expect([...backEndCommandNames, ...plannedCommandNames].sort()).toEqual([...known].sort());
  });
});
