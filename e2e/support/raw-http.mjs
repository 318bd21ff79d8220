// A request with headers a browser would not let a page set (Origin), for
// checking how the program treats callers that are not its own page.
import http from 'node:http';

export function rawRequest(url, { method = 'GET', headers = {}, body } = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request(url, { method, headers }, (response) => {
      let text = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => { text += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, text }));
    });
    request.on('error', reject);
    // A command opening or keying a database takes seconds on a loaded machine.
    request.setTimeout(30_000, () => request.destroy(new Error(`no answer from ${url}`)));
    request.end(body);
  });
}
