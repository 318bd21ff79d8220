// @vitest-environment node
// Pure logic with its collaborators passed in: no page is needed.
import { describe, expect, it } from 'vitest';

import { ApiError } from './apiError';
import { readApiResponse } from './readApiResponse';

function answer(status: number, body: string | null, contentType?: string, statusText = 'Status text') {
  return new Response(body, { status, statusText, headers: contentType ? { 'Content-Type': contentType } : {} });
}

describe('readApiResponse, refused answers', () => {
  it.each([
    { name: 'the JSON message', response: answer(400, '{"message":"Code invalide"}', 'application/json'), message: 'Code invalide', status: 400 },
    { name: 'the status text for an HTML page', response: answer(502, '<html>Bad gateway</html>', 'text/html', 'Bad Gateway'), message: 'Bad Gateway', status: 502 },
    { name: 'the status text for an object without message', response: answer(500, '{"error":"boom"}', 'application/json', 'Internal Server Error'), message: 'Internal Server Error', status: 500 },
    { name: 'the status text for an empty message', response: answer(401, '{"message":""}', 'application/json', 'Unauthorized'), message: 'Unauthorized', status: 401 },
    { name: 'the status text for a message that is not a text', response: answer(409, '{"message":42}', 'application/json', 'Conflict'), message: 'Conflict', status: 409 },
    { name: 'the body when it is a JSON text', response: answer(403, '"Accès refusé"', 'application/json'), message: 'Accès refusé', status: 403 },
    { name: 'the status text for an empty body', response: answer(404, null, undefined, 'Not Found'), message: 'Not Found', status: 404 },
    { name: 'the status text for a JSON null', response: answer(503, 'null', 'application/json', 'Service Unavailable'), message: 'Service Unavailable', status: 503 },
    { name: 'a 3xx answer as a refusal too', response: answer(304, null, undefined, 'Not Modified'), message: 'Not Modified', status: 304 },
  ])('raise ApiError with $name', async ({ response, message, status }) => {
    const error = await readApiResponse(response).catch((e: unknown) => e);
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toBeInstanceOf(Error);
    expect(error).toMatchObject({ name: 'ApiError', message, statusCode: status });
  });
});

describe('readApiResponse, accepted answers', () => {
  it.each([
    { name: 'JSON with a charset is parsed', response: answer(200, '{"valid":true}', 'application/json; charset=utf-8'), value: { valid: true } },
    { name: 'a JSON text is parsed', response: answer(200, '"tok_123"', 'application/json'), value: 'tok_123' },
    { name: 'a JSON false stays false', response: answer(200, 'false', 'application/json'), value: false },
    { name: 'text/plain is returned as text', response: answer(200, '{"valid":true}', 'text/plain'), value: '{"valid":true}' },
    { name: 'an empty body without type is the empty text', response: answer(200, null), value: '' },
    { name: 'a 201 is accepted', response: answer(201, 'created'), value: 'created' },
  ])('$name', async ({ response, value }) => {
    expect(await readApiResponse(response)).toEqual(value);
  });

  it('fails with the parser error when a JSON answer does not parse', async () => {
    await expect(readApiResponse(answer(200, '{"valid":', 'application/json'))).rejects.toBeInstanceOf(SyntaxError);
  });
});
