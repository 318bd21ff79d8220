// Runs end-to-end files in parallel: one worker per core, each file in a
// `node --test` process of its own inside a private D-Bus session and
// Secret Service of its own (scripts/with-private-keyring), so a token one
// file stores is never seen by another. Data folders are already per test
// (support/fixture.mjs). A file's output is printed whole when it ends;
// the longest files start first (durations of the last run on this
// checkout, else the file's size).
//
//   node support/parallel-runner.mjs [files or folders...]
//   VELKORA_E2E_JOBS=N overrides the number of workers.
import { spawn } from 'node:child_process';
import { mkdir, readFile, readdir, stat, writeFile } from 'node:fs/promises';
import { availableParallelism } from 'node:os';
import { join, relative, resolve } from 'node:path';

import { artifactsDir, repoRoot } from './paths.mjs';

const e2eRoot = join(repoRoot, 'e2e');
const keyringWrapper = join(repoRoot, 'scripts', 'with-private-keyring');
const durationsPath = join(artifactsDir, 'durations.json');

async function testFiles(targets) {
  const found = [];
  for (const target of targets) {
    const path = resolve(process.cwd(), target);
    if ((await stat(path)).isDirectory()) {
      const entries = await readdir(path, { recursive: true });
      found.push(...entries.filter((name) => name.endsWith('.test.mjs')).map((name) => join(path, name)));
    } else {
      found.push(path);
    }
  }
  return [...new Set(found)].sort();
}

async function lastDurations() {
  try {
    return JSON.parse(await readFile(durationsPath, 'utf8'));
  } catch {
    return {};
  }
}

// Longest first, so the last file to start is a short one.
async function longestFirst(files) {
  const durations = await lastDurations();
  const weights = new Map();
  for (const file of files) {
    const name = relative(e2eRoot, file);
    weights.set(file, durations[name] ?? (await stat(file)).size);
  }
  // Files with a recorded duration are weighed in ms, the others by size:
  // unknown files (new ones) go first, which errs on the safe side.
  const known = (file) => durations[relative(e2eRoot, file)] !== undefined;
  return [...files].sort((a, b) => known(a) - known(b) || weights.get(b) - weights.get(a));
}

function runFile(file, children) {
  const started = Date.now();
  const { VELKORA_PRIVATE_KEYRING, ...env } = process.env;
  const child = spawn(keyringWrapper, ['node', '--test', '--test-reporter=spec', file], {
    cwd: e2eRoot,
    env: { ...env, FORCE_COLOR: '0' },
    stdio: ['ignore', 'pipe', 'pipe'],
    detached: true, // its own process group, so an interrupt ends the whole file
  });
  children.add(child);
  let output = '';
  child.stdout.setEncoding('utf8').on('data', (text) => { output += text; });
  child.stderr.setEncoding('utf8').on('data', (text) => { output += text; });
  return new Promise((resolveRun) => {
    child.on('close', (code, signal) => {
      children.delete(child);
      resolveRun({ file, ok: code === 0, code, signal, output, seconds: (Date.now() - started) / 1000 });
    });
  });
}

async function main() {
  const targets = process.argv.slice(2);
  const files = await longestFirst(await testFiles(targets.length > 0 ? targets : [join(e2eRoot, 'tests')]));
  const jobs = Math.max(1, Number(process.env.VELKORA_E2E_JOBS) || availableParallelism());
  const children = new Set();
  const stopAll = (signal) => {
    for (const child of children) {
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch {}
    }
    process.exit(signal === 'SIGINT' ? 130 : 143);
  };
  process.on('SIGINT', stopAll).on('SIGTERM', stopAll);

  console.log(`${files.length} files, ${Math.min(jobs, files.length)} at a time`);
  const queue = [...files];
  const results = [];
  const worker = async () => {
    while (queue.length > 0) {
      const result = await runFile(queue.shift(), children);
      results.push(result);
      const mark = result.ok ? 'ok' : `FAILED (${result.signal ?? `exit ${result.code}`})`;
      process.stdout.write(`\n── ${relative(e2eRoot, result.file)}: ${mark}, ${result.seconds.toFixed(1)} s\n${result.output}`);
    }
  };
  const started = Date.now();
  await Promise.all(Array.from({ length: jobs }, worker));

  const durations = await lastDurations();
  for (const result of results) durations[relative(e2eRoot, result.file)] = Math.round(result.seconds * 1000);
  await mkdir(artifactsDir, { recursive: true });
  await writeFile(durationsPath, `${JSON.stringify(durations, null, 2)}\n`);

  const failed = results.filter((result) => !result.ok);
  console.log(`\nend-to-end: ${results.length - failed.length} of ${results.length} files passed in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  for (const result of failed) console.log(`  failed: ${relative(e2eRoot, result.file)}`);
  // The whole output of a long run is rarely read to its middle: repeat each failure's own report last.
  for (const result of failed) {
    const report = failureReport(result.output);
    if (report) process.stdout.write(`\n── why ${relative(e2eRoot, result.file)} failed:\n${report}\n`);
  }
  process.exitCode = failed.length === 0 ? 0 : 1;
}

// The test runner ends a failed file with its "failing tests" block: the assertion, the stack and the step.
function failureReport(output) {
  const start = output.lastIndexOf('✖ failing tests:');
  const report = start >= 0 ? output.slice(start) : output.split('\n').slice(-60).join('\n');
  return report.split('\n').slice(0, 80).join('\n').trim();
}

await main();
