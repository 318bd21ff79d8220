// Starting a generation stream: a POST straight on the API base URL (no
// query parameters), the bearer token and a JSON body, through the shell's
// HTTP bridge so the answer is read as it arrives.
export type StreamFetch = (url: string, init: RequestInit) => Promise<Response>;

export type StreamStart =
  // a status outside 2xx, with the body's `message` when it has one
  | { kind: 'refused'; status: number; message: string | null }
  | { kind: 'noBody' }
  | { kind: 'reading'; reader: ReadableStreamDefaultReader<Uint8Array> };

async function messageOfBody(response: Response): Promise<string | null> {
  try {
    const body: unknown = await response.json();
    const message = body !== null && typeof body === 'object' ? (body as { message?: unknown }).message : undefined;
    return typeof message === 'string' && message !== '' ? message : null;
  } catch {
    return null;
  }
}

// A failure of the call itself (the bridge refused, no network) rejects.
export async function startGenerationStream(fetcher: StreamFetch, apiUrl: string, path: string, token: string, body: unknown): Promise<StreamStart> {
  const response = await fetcher(`${apiUrl}${path}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${token}` },
    body: JSON.stringify(body),
  });
  if (response.status < 200 || response.status > 299) return { kind: 'refused', status: response.status, message: await messageOfBody(response) };
  if (!response.body) return { kind: 'noBody' };
  return { kind: 'reading', reader: response.body.getReader() };
}
