// Runs the web-service stand-in: `node tools/stand-in/server.mjs`.
// STAND_IN_PORT chooses the port (default 3001, 0 picks a free one); the
// first line of output names the address it serves.
import { startStandIn } from './app.mjs';

const requested = process.env.STAND_IN_PORT ?? '3001';
const port = Number(requested);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`STAND_IN_PORT must be a port number, not "${requested}"`);
  process.exit(2);
}

const standIn = await startStandIn({ port });
console.log(`Stand-in web service listening on ${standIn.url}`);

for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, async () => {
    await standIn.close();
    process.exit(0);
  });
}
