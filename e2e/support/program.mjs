// Starts the real program in serve mode on a free port and reads the address
// it prints first: http://127.0.0.1:<port>/#key=<secret>.
import { spawn } from 'node:child_process';
import { access } from 'node:fs/promises';
import { once } from 'node:events';

import { programPath } from './paths.mjs';

const SERVE_URL = /http:\/\/127\.0\.0\.1:(\d+)\/#key=([0-9a-f]{32,})/;
// Bounds a failure only: a loaded machine takes seconds to start the program.
const START_TIMEOUT_MS = 60_000;
const STOP_TIMEOUT_MS = 10_000;

// `port` 0 picks a free one; a restart on the same port keeps the page's origin, and so its storage.
export async function startProgram({ dataDir, apiUrl, webUrl, env = {}, port = 0 }) {
  await access(programPath).catch(() => {
    throw new Error(`${programPath} is missing: build the program first (scripts/build)`);
  });
  const child = spawn(programPath, ['--serve', '--port', String(port)], {
    env: { ...process.env, VELKORA_DATA_DIR: dataDir, VELKORA_API_URL: apiUrl, VELKORA_WEB_URL: webUrl, ...env },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const output = { stdout: '', stderr: '' };
  child.stderr.setEncoding('utf8').on('data', (text) => { output.stderr += text; });
  const exited = once(child, 'exit').then(([code, signal]) => ({ code, signal }));

  const firstLine = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no address printed within ${START_TIMEOUT_MS} ms`)), START_TIMEOUT_MS);
    child.stdout.setEncoding('utf8').on('data', (text) => {
      output.stdout += text;
      const end = output.stdout.indexOf('\n');
      if (end >= 0) {
        clearTimeout(timer);
        resolve(output.stdout.slice(0, end));
      }
    });
    exited.then(({ code, signal }) => {
      clearTimeout(timer);
      reject(new Error(`the program ended before serving (code ${code}, signal ${signal}): ${output.stderr}`));
    });
  });
  const match = SERVE_URL.exec(firstLine);
  if (!match) {
    child.kill('SIGKILL');
    throw new Error(`unexpected first line: ${firstLine}`);
  }

  const url = match[0];
  return {
    url,
    origin: `http://127.0.0.1:${match[1]}`,
    port: Number(match[1]),
    key: match[2],
    firstLine,
    output,
    exited,
    // SIGTERM, then SIGKILL if it does not end in time; answers how it ended.
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      const timer = setTimeout(() => child.kill('SIGKILL'), STOP_TIMEOUT_MS);
      const ending = await exited;
      clearTimeout(timer);
      return ending;
    },
  };
}
