import { ApiError } from './apiError';

function isNonEmptyText(value: unknown): value is string {
  return typeof value === 'string' && value !== '';
}

// A 2xx answer is handed back as parsed JSON when it says it is JSON, else
// as its text (possibly empty); anything else raises ApiError with the
// service's `message`, the body when it is a text, or the status text.
export async function readApiResponse(response: Response): Promise<unknown> {
  if (response.status < 200 || response.status > 299) {
    let body: unknown;
    try {
      body = await response.json();
    } catch {
      body = { message: response.statusText };
    }
    const message = body !== null && typeof body === 'object' ? (body as { message?: unknown }).message : undefined;
    const text = isNonEmptyText(message) ? message : isNonEmptyText(body) ? body : response.statusText;
    throw new ApiError(text, response.status);
  }
  if ((response.headers.get('Content-Type') ?? '').includes('application/json')) return response.json();
  return response.text();
}
