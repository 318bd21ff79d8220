// @vitest-environment node
// The type checker is the first test of the command road and the texts:
// each small file below is compiled with the project's settings, as if it
// stood in src/, and must fail with the expected complaint (or, for the
// first, compile cleanly, which shows the harness itself works).
import ts from 'typescript';
import { beforeAll, describe, expect, it } from 'vitest';

const ui = decodeURIComponent(new URL('../..', import.meta.url).pathname);
const fixtureFile = (index: number) => `${ui}src/typecheck/fixture-${index}.ts`;

const config = ts.getParsedCommandLineOfConfigFile(`${ui}tsconfig.json`, {}, {
  ...ts.sys,
  onUnRecoverableConfigFileDiagnostic: (diagnostic) => {
    throw new Error(ts.flattenDiagnosticMessageText(diagnostic.messageText, '\n'));
  },
})!;

// Unused names are the preamble's, not the fixture's fault.
const unusedCodes = new Set([6133, 6192, 6196, 6198]);

// Every fixture compiled in one program (one checker for all: the project's
// types are checked once), each as a file of its own beside this one; the
// complaints about each fixture alone, as "TS<code>: <message>".
function complaintsOfEach(sources: string[]): string[][] {
  const files = new Map(sources.map((source, index) => [fixtureFile(index), source]));
  const host = ts.createCompilerHost(config.options);
  const { fileExists, readFile, getSourceFile } = host;
  host.fileExists = (path) => files.has(path) || fileExists.call(host, path);
  host.readFile = (path) => files.get(path) ?? readFile.call(host, path);
  host.getSourceFile = (path, language, onError, fresh) => {
    const source = files.get(path);
    return source !== undefined ? ts.createSourceFile(path, source, language, true) : getSourceFile.call(host, path, language, onError, fresh);
  };
  const program = ts.createProgram({ rootNames: [...files.keys()], options: config.options, host });
  return [...files.keys()].map((path) => {
    const file = program.getSourceFile(path)!;
    return [...program.getSyntacticDiagnostics(file), ...program.getSemanticDiagnostics(file)]
      .filter((d) => !unusedCodes.has(d.code))
      .map((d) => `TS${d.code}: ${ts.flattenDiagnosticMessageText(d.messageText, ' ')}`);
  });
}

const preamble = `
import { invokeCommand } from '../commands';
import { useTranslations, translate, type TranslationKey } from '../i18n/useTranslations';
import type { AddToQueue } from '../sync/changeQueue';
declare const addToQueue: AddToQueue;
export {};
`;

const accepted = `${preamble}
  void invokeCommand('get_books');
  void invokeCommand('create_book', { data: { title: 'Le livre', serieId: 3 } });
  void invokeCommand('get_chapters', { bookId: 'b1' }).then((chapters) => chapters.map((c) => c.title));
  addToQueue('update_chapter', { chapterId: 'c1', title: 'Un', chapterOrder: 2 });
  export const label = (t: ReturnType<typeof useTranslations<'controllerBar'>>) => t('bookNotFound');
  export const keys = ['common.save', 'offline.pin.verify.incorrect'] satisfies TranslationKey[];
  export const built = (part: 'save' | 'cancel') => translate(\`common.\${part}\`);
`;

const refused = [
  { name: 'a command name the back end does not have', code: `void invokeCommand('get_bookz');`, complaint: /TS2345: Argument of type '"get_bookz"'/ },
  { name: 'a field of the wrong type in an argument record', code: `void invokeCommand('create_book', { data: { title: 'x', serieId: 'serie-1' } });`, complaint: /TS2322: Type 'string' is not assignable to type 'number'/ },
  { name: 'a field the record does not have', code: `void invokeCommand('create_book', { data: { title: 'x', seriesId: 3 } });`, complaint: /'seriesId' does not exist in type 'CreateBookData'/ },
  { name: 'a required argument left out', code: `void invokeCommand('get_chapters');`, complaint: /TS2554: Expected 2 arguments, but got 1/ },
  { name: 'an answer read as another record', code: `void invokeCommand('get_platform').then((platform) => platform.toFixed());`, complaint: /Property 'toFixed' does not exist on type 'string'/ },
  { name: 'a queued change under a name that is not a command', code: `addToQueue('update_chapterz', {});`, complaint: /TS2345: Argument of type '"update_chapterz"'/ },
  { name: 'a queued change with a record of another command', code: `addToQueue('update_chapter', { bookId: 'b1' });`, complaint: /'bookId' does not exist in type 'UpdateChapterData'/ },
  { name: 'an unknown key in a look-up bound to a branch', code: `export const f = (t: ReturnType<typeof useTranslations<'controllerBar'>>) => t('noSuchText');`, complaint: /TS2345: Argument of type '"noSuchText"'/ },
  { name: 'an unknown key in a table of keys', code: `export const keys = ['common.save', 'common.nope'] satisfies TranslationKey[];`, complaint: /TS2322: Type '"common.nope"'/ },
  { name: 'an unknown key built from parts', code: 'export const f = (part: \'save\' | \'nope\') => translate(`common.${part}`);', complaint: /Argument of type '"common.save" \| "common.nope"'/ },
  { name: 'a look-up bound to a branch that does not exist', code: `export const f = () => useTranslations('noSuchBranch');`, complaint: /'"noSuchBranch"'/ },
];

describe('the type checker', () => {
  let complaints: string[][] = [];
  beforeAll(() => {
    complaints = complaintsOfEach([accepted, ...refused.map(({ code }) => `${preamble}\n${code}\n`)]);
  }, 180_000);

  it('accepts the right names, records and keys', () => {
    expect(complaints[0]).toEqual([]);
  });

  it.each(refused.map((fixture, index) => ({ ...fixture, index: index + 1 })))('refuses $name', ({ index, complaint }) => {
    expect(complaints[index].join('\n')).toMatch(complaint);
  });
});
