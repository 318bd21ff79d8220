// The host of the character tests: back-end commands answered from a
// table, and the web service answered behind the shell's HTTP bridge,
// both recorded as they are called.
import { base64ToBytes, bytesToBase64 } from '../platform/base64';
import { installFakeTransport } from '../platform/fake-transport.test-helper';

export interface WebCall {
  method: string;
  path: string;
  query: Record<string, string>;
  body: unknown;
}

type WebAnswer = (call: WebCall) => unknown;

export function installFakeChannels() {
  const host = installFakeTransport();
  const web = new Map<string, WebAnswer>();
  const webCalls: WebCall[] = [];
  const pending = new Map<number, { status: number; body: string; done: boolean }>();
  let nextRid = 1;

  host.answers.set('get_platform', () => 'macos');
  host.answers.set('shell.http.start', (args) => {
    const url = new URL(String(args.url));
    const query = Object.fromEntries(url.searchParams.entries());
    const path = url.pathname.replace(/^\//, '');
    const bodyText = args.body ? new TextDecoder().decode(base64ToBytes(String(args.body))) : '';
    const call: WebCall = { method: String(args.method), path, query, body: bodyText ? JSON.parse(bodyText) : undefined };
    webCalls.push(call);
    const answer = web.get(`${call.method} ${path}`);
    const rid = nextRid++;
    if (!answer) pending.set(rid, { status: 404, body: JSON.stringify({ message: `no fake for ${call.method} ${path}` }), done: false });
    else {
      try {
        pending.set(rid, { status: 200, body: JSON.stringify(answer(call)), done: false });
      } catch (failure) {
        pending.set(rid, { status: 400, body: JSON.stringify({ message: String((failure as Error).message) }), done: false });
      }
    }
    return { rid };
  });
  host.answers.set('shell.http.send', (args) => ({
    status: pending.get(Number(args.rid))!.status,
    statusText: 'OK',
    url: 'https://api.example.test/',
    headers: [['content-type', 'application/json']],
  }));
  host.answers.set('shell.http.read', (args) => {
    const answer = pending.get(Number(args.rid))!;
    if (answer.done) return { done: true };
    answer.done = true;
    return { done: false, chunk: bytesToBase64(new TextEncoder().encode(answer.body)) };
  });
  host.answers.set('shell.http.cancel', () => null);
  host.answers.set('shell.http.cancel_body', () => null);

  return {
    host,
    webCalls,
    // A command's answer; a thrown error becomes the command's refusal text.
    command(name: string, answer: (data: Record<string, unknown>) => unknown) {
      host.answers.set(name, (args) => {
        try {
          return answer((args as { data: Record<string, unknown> }).data);
        } catch (failure) {
          throw (failure as Error).message;
        }
      });
    },
    route(method: string, path: string, answer: WebAnswer) {
      web.set(`${method} ${path}`, answer);
    },
    commandCalls: (name: string) => host.calls.filter((call) => call.name === name).map((call) => call.args.data as Record<string, unknown>),
  };
}
