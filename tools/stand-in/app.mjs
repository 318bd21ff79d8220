// The stand-in of the maker's web service: a test double of an outside peer
// for development and tests, never part of the shipped program.
import http from 'node:http';

import { CONTROL_PREFIX } from './endpoints/control.mjs';
import { families } from './endpoints/index.mjs';
import { Behaviour, pause } from './lib/behaviour.mjs';
import { applyCors } from './lib/cors.mjs';
import { readBody, sendJson, sendText } from './lib/http.mjs';
import { RequestLog } from './lib/request-log.mjs';
import { Router } from './lib/router.mjs';
import { Store } from './lib/store.mjs';

export function createStandIn() {
  const service = { store: new Store(), log: new RequestLog(), behaviour: new Behaviour(), router: new Router() };
  for (const family of families) family.register(service.router, service);
  service.handle = (req, res) => handleRequest(service, req, res).catch((error) => {
    if (!res.headersSent) sendJson(res, 500, { message: `stand-in failure: ${error.message}` });
    else res.destroy();
  });
  return service;
}

async function handleRequest({ store, log, behaviour, router }, req, res) {
  applyCors(req, res);
  if (req.method === 'OPTIONS') {
    res.writeHead(204);
    return res.end();
  }
  const url = new URL(req.url, 'http://stand-in');
  const path = decodeURIComponent(url.pathname).replace(/^\/+/, '');
  const isControl = path.startsWith(CONTROL_PREFIX);
  const rule = isControl ? null : behaviour.take(req.method, path);
  if (rule?.cut === 'midway') return cutMidway(req, log, { path, query: url.searchParams });
  const { body, malformed } = await readBody(req);
  const call = { req, path, query: url.searchParams, body };

  if (!isControl) {
    log.record(req, call, body);
    if (rule?.hold) await behaviour.hold(path);
    if (rule?.delayMs > 0) await pause(rule.delayMs);
    if (rule?.drop) return req.socket.destroy();
    if (rule?.respond) return answerAsTold(res, rule.respond);
    if (rule?.cut === 'after') withholdAnswer(req, res);
  }
  if (malformed) return sendJson(res, 400, { message: 'Malformed JSON body.' });

  const handler = router.find(req.method, path);
  if (handler) return handler(call, res);
  if (router.knowsPath(path)) return sendJson(res, 405, { message: 'Method not allowed.' });
  sendJson(res, 404, { message: `No endpoint ${path}.` });
}

// Reads half of the announced body, then closes the connection: the caller
// sees its upload fail, and the call is logged without a body.
async function cutMidway(req, log, call) {
  const { socket } = req;
  const half = Math.floor(Number(req.headers['content-length'] ?? 0) / 2);
  let received = 0;
  for await (const chunk of req) {
    received += chunk.length;
    if (received >= half) break;
  }
  log.record(req, call, null);
  socket.destroy();
}

// The handler runs as usual; whatever it answers is replaced by a closed
// connection, as when the network fails after the service stored a call.
function withholdAnswer(req, res) {
  const { socket } = req;
  res.writeHead = () => res;
  res.end = () => socket.destroy();
}

function answerAsTold(res, { status = 200, body, contentType }) {
  if (body === undefined) {
    res.writeHead(status, { 'Content-Length': 0 });
    return res.end();
  }
  if (typeof body === 'string' && contentType && !contentType.includes('json')) return sendText(res, status, body, contentType);
  sendJson(res, status, body);
}

// Listens on the loopback addresses only (IPv4, and IPv6 when the machine
// has it, so that "localhost" reaches it either way). Port 0 picks one.
export async function startStandIn({ port = 3001 } = {}) {
  const service = createStandIn();
  const servers = [];
  const first = http.createServer(service.handle);
  await listen(first, port, '127.0.0.1');
  servers.push(first);
  const chosenPort = first.address().port;
  const second = http.createServer(service.handle);
  try {
    await listen(second, chosenPort, '::1');
    servers.push(second);
  } catch {
    // No IPv6 loopback, or its port is taken: IPv4 alone serves.
  }
  return {
    ...service,
    port: chosenPort,
    url: `http://localhost:${chosenPort}/`,
    close: () => Promise.all(servers.map((server) => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(() => resolve());
    }))),
  };
}

function listen(server, port, host) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      resolve();
    });
  });
}
