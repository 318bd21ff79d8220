// @vitest-environment node
// Pure logic with its collaborators passed in: no page is needed.
import { describe, expect, it, vi } from 'vitest';

import { createCrashReporter, platformFromUserAgent, type CrashReporterPage } from './crashReporter';

const API = 'https://api.example.test/';
const MAC_AGENT = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko)';

function setUp({ userAgent = MAC_AGENT, pathname = '/', getItem = (_key: string): string | null => null } = {}) {
  const page = {
    navigator: { userAgent },
    location: { pathname },
    localStorage: { getItem },
    onerror: null,
    onunhandledrejection: null,
  } as unknown as CrashReporterPage;
  const sent: { url: string; init: RequestInit; response: Response }[] = [];
  const httpFetch = vi.fn(async (url: string, init: RequestInit) => {
    const response = new Response('{"ok":true}', { status: 201 });
    sent.push({ url, init, response });
    return response;
  });
  const reporter = createCrashReporter({ appName: 'Velkora Inkarn', appVersion: '0.11.1', apiUrl: API, httpFetch, page });
  const reports = () => sent.map(({ init }) => JSON.parse(init.body as string));
  return { page, reporter, httpFetch, sent, reports };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('platformFromUserAgent', () => {
  it.each([
    [MAC_AGENT, 'desktop-macos'],
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64)', 'desktop-windows'],
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15', 'desktop-linux'],
    ['Darwin-ish WIN and MAC both', 'desktop-macos'],
    ['', 'desktop'],
  ])('%s → %s', (agent, platform) => {
    expect(platformFromUserAgent(agent)).toBe(platform);
  });
});

describe('buildCrashReport', () => {
  it('lists its members in order and leaves out the ones with no value', () => {
    const { reporter } = setUp({ pathname: '/book/42' });
    const report = reporter.buildCrashReport('UnhandledRejection', 'boom');
    expect(Object.keys(report)).toEqual(['appName', 'appVersion', 'platform', 'osVersion', 'errorType', 'errorMessage', 'screenName', 'breadcrumbs']);
    expect(report).toEqual({
      appName: 'Velkora Inkarn',
      appVersion: '0.11.1',
      platform: 'desktop-macos',
      osVersion: MAC_AGENT,
      errorType: 'UnhandledRejection',
      errorMessage: 'boom',
      screenName: '/book/42',
      breadcrumbs: [],
    });
  });

  it('places the stack and a stored userId where they belong', () => {
    const { reporter } = setUp({ getItem: (key) => (key === 'userId' ? 'u-1' : null) });
    const report = reporter.buildCrashReport('UncaughtError', 'boom', 'Error: boom\n    at x');
    expect(Object.keys(report)).toEqual(['appName', 'appVersion', 'platform', 'osVersion', 'errorType', 'errorMessage', 'stackTrace', 'screenName', 'userId', 'breadcrumbs']);
    expect(report).toMatchObject({ stackTrace: 'Error: boom\n    at x', userId: 'u-1' });
  });

  it('leaves userId out when local storage cannot be read', () => {
    const { reporter } = setUp({ getItem: () => { throw new Error('SecurityError'); } });
    expect(reporter.buildCrashReport('UncaughtError', 'boom')).not.toHaveProperty('userId');
  });
});

describe('sendCrashReport', () => {
  it('posts compact JSON to the crash-report address, with no query and no Authorization, and leaves the answer unread', async () => {
    const { reporter, sent } = setUp();
    const report = reporter.buildCrashReport('UncaughtError', 'boom');
    await reporter.sendCrashReport(report);
    expect(sent).toHaveLength(1);
    expect(sent[0].url).toBe(`${API}crash-report`);
    expect(sent[0].init).toEqual({ method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(report) });
    expect(sent[0].response.bodyUsed).toBe(false);
  });

  it('swallows a failed send without a word', async () => {
    const { reporter, httpFetch } = setUp();
    httpFetch.mockRejectedValueOnce('error sending request');
    const console_ = ['log', 'warn', 'error'].map((name) => vi.spyOn(console, name as 'log').mockImplementation(() => {}));
    await expect(reporter.sendCrashReport(reporter.buildCrashReport('UncaughtError', 'boom'))).resolves.toBeUndefined();
    for (const spy of console_) {
      expect(spy).not.toHaveBeenCalled();
      spy.mockRestore();
    }
  });
});

describe('installCrashReporter', () => {
  function installed() {
    const setup = setUp();
    const previous = vi.fn();
    setup.page.onerror = previous;
    setup.reporter.installCrashReporter();
    const raise = (error?: unknown) => (setup.page.onerror as OnErrorEventHandlerNonNull)('Uncaught', 'app.js', 1, 2, error as Error);
    const reject = (reason?: unknown) => (setup.page.onunhandledrejection as (event: unknown) => void)({ reason });
    return { ...setup, previous, raise, reject };
  }

  it('reports an uncaught error object, without cancelling the event or calling the replaced handler', async () => {
    const { raise, reports, previous } = installed();
    const error = new Error('boom');
    expect(raise(error)).toBe(false);
    await settle();
    expect(reports()).toEqual([expect.objectContaining({ errorType: 'UncaughtError', errorMessage: 'boom', stackTrace: error.stack })]);
    expect(previous).not.toHaveBeenCalled();
  });

  it('sends nothing for an error event that carries no error object', async () => {
    const { raise, httpFetch } = installed();
    raise(undefined);
    raise(null);
    await settle();
    expect(httpFetch).not.toHaveBeenCalled();
  });

  it('reports a thrown value that is not an error object by its text', async () => {
    const { raise, reports } = installed();
    raise('plain text thrown');
    await settle();
    expect(reports()[0]).toMatchObject({ errorType: 'UncaughtError', errorMessage: 'plain text thrown' });
    expect(reports()[0]).not.toHaveProperty('stackTrace');
  });

  it.each([
    { name: 'an error object', reason: new Error('refused'), message: 'refused', hasStack: true },
    { name: 'a plain text', reason: 'Command x not found', message: 'Command x not found', hasStack: false },
    { name: 'no reason', reason: undefined, message: 'undefined', hasStack: false },
  ])('reports an unhandled rejection with $name', async ({ reason, message, hasStack }) => {
    const { reject, reports } = installed();
    reject(reason);
    await settle();
    const [report] = reports();
    expect(report).toMatchObject({ errorType: 'UnhandledRejection', errorMessage: message, breadcrumbs: [] });
    expect('stackTrace' in report).toBe(hasStack);
  });

  it('sends two identical reports for the same error raised twice', async () => {
    const { raise, reports } = installed();
    const error = new Error('again');
    raise(error);
    raise(error);
    await settle();
    expect(reports()).toHaveLength(2);
    expect(reports()[0]).toEqual(reports()[1]);
  });
});
