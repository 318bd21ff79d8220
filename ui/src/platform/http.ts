// The HTTP bridge: a fetch performed by the shell, not by the web view, so
// that the shell's URL scope applies and the page's own content security
// policy does not. The body of the answer is a stream read piece by piece
// as the shell receives it.
import { base64ToBytes, bytesToBase64 } from './base64';
import { shellCall } from './invoke';

export const requestCancelledText = 'Request cancelled';

interface SentHead {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
}

type ReadPiece = { done: true } | { done: false; chunk: string };

const bodylessStatuses = new Set([101, 103, 204, 205, 304]);

// Normalises whatever fetch accepts as a body (text, bytes, FormData with
// its multipart boundary, ...) into bytes and headers.
async function encodeRequest(url: string, init: RequestInit) {
  const method = (init.method ?? 'GET').toUpperCase();
  const hasBody = init.body !== undefined && init.body !== null;
  const request = new Request('http://bridge.invalid/', {
    method: hasBody && (method === 'GET' || method === 'HEAD') ? 'POST' : method,
    headers: init.headers,
    body: hasBody ? init.body : undefined,
  });
  const body = hasBody ? bytesToBase64(new Uint8Array(await request.arrayBuffer())) : null;
  return { url, method, headers: [...request.headers.entries()], body };
}

function bodyStream(rid: number): ReadableStream<Uint8Array> {
  return new ReadableStream<Uint8Array>({
    async pull(controller) {
      const piece = await shellCall<ReadPiece>('http.read', { rid });
      if (piece.done) controller.close();
      else controller.enqueue(base64ToBytes(piece.chunk));
    },
    async cancel() {
      await shellCall('http.cancel_body', { rid });
    },
  });
}

function abortable<T>(signal: AbortSignal | null | undefined, work: Promise<T>, onAbort: () => void): Promise<T> {
  if (!signal) return work;
  return new Promise<T>((resolve, reject) => {
    const abort = () => {
      onAbort();
      reject(requestCancelledText);
    };
    if (signal.aborted) return abort();
    signal.addEventListener('abort', abort, { once: true });
    work.then(resolve, reject).finally(() => signal.removeEventListener('abort', abort));
  });
}

// fetch's contract, performed by the shell. A failure of the bridge itself
// (refused scope, no network, cancel) rejects with the bridge's error text.
export async function httpFetch(url: string, init: RequestInit = {}): Promise<Response> {
  if (init.signal?.aborted) throw requestCancelledText;
  const { rid } = await shellCall<{ rid: number }>('http.start', await encodeRequest(url, init));
  const cancel = () => void shellCall('http.cancel', { rid }).catch(() => {});
  const head = await abortable(init.signal, shellCall<SentHead>('http.send', { rid }), cancel);

  const bodyless = bodylessStatuses.has(head.status);
  if (bodyless) void shellCall('http.cancel_body', { rid }).catch(() => {});
  const stream = bodyless ? null : bodyStream(rid);
  if (stream && init.signal) init.signal.addEventListener('abort', cancel, { once: true });
  // Response refuses informational statuses; they have no body anyway.
  const status = head.status < 200 ? 200 : head.status;
  const response = new Response(stream, { status, statusText: head.statusText, headers: head.headers });
  Object.defineProperty(response, 'url', { value: head.url });
  Object.defineProperty(response, 'status', { value: head.status });
  return response;
}
