// Reading requests and writing answers, shared by every endpoint family.
import { boundaryOf, parseMultipart } from './multipart.mjs';

const MAX_BODY_BYTES = 16 * 1024 * 1024;

export async function readBody(req) {
  const chunks = [];
  let size = 0;
  for await (const chunk of req) {
    size += chunk.length;
    if (size > MAX_BODY_BYTES) throw new Error('request body too large');
    chunks.push(chunk);
  }
  const bytes = Buffer.concat(chunks);
  const type = String(req.headers['content-type'] ?? '');
  const boundary = type.includes('multipart/form-data') ? boundaryOf(type) : null;
  if (boundary) return { raw: '', body: parseMultipart(bytes, boundary), malformed: false };
  const raw = bytes.toString('utf8');
  if (type.includes('application/json') && raw.length > 0) {
    try {
      return { raw, body: JSON.parse(raw), malformed: false };
    } catch {
      return { raw, body: raw, malformed: true };
    }
  }
  return { raw, body: raw.length > 0 ? raw : null, malformed: false };
}

export function sendJson(res, status, value) {
  const text = JSON.stringify(value);
  res.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

export function sendText(res, status, text, contentType = 'text/plain; charset=utf-8') {
  res.writeHead(status, { 'Content-Type': contentType, 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

export function sendBytes(res, status, bytes, contentType) {
  res.writeHead(status, { 'Content-Type': contentType, 'Content-Length': bytes.length });
  res.end(bytes);
}

// A 200 answer with no body: what the service gives when it has nothing to say.
export function sendEmpty(res, status = 200) {
  res.writeHead(status, { 'Content-Length': 0 });
  res.end();
}

// The service words its messages in the language the caller asked for.
export function say(call, french, english) {
  return call.query.get('lang') === 'en' ? english : french;
}

export function sendError(res, call, status, french, english) {
  sendJson(res, status, { message: say(call, french, english) });
}

// The token of "Bearer <token>"; an empty token arrives as "Bearer" alone,
// since HTTP drops the trailing space of a header value.
export function bearerToken(req) {
  const match = /^Bearer(?: (.*))?$/.exec(String(req.headers.authorization ?? ''));
  return match ? match[1] ?? '' : null;
}
