import type { HttpFetch } from '../api/apiClient';

export type CrashErrorType = 'UncaughtError' | 'UnhandledRejection';

// One report, its members in the order the service receives them; a member
// with no value (stackTrace, userId) is left out.
export interface CrashReport {
  appName: string;
  appVersion: string;
  platform: string;
  osVersion: string;
  errorType: CrashErrorType;
  errorMessage: string;
  stackTrace?: string;
  screenName: string;
  userId?: string;
  breadcrumbs: string[];
}

// What the reporter reads of the page and installs its handlers on.
export type CrashReporterPage = Pick<Window, 'navigator' | 'location' | 'localStorage' | 'onerror' | 'onunhandledrejection'>;

export interface CrashReporterDeps {
  appName: string;
  appVersion: string;
  apiUrl: string;
  httpFetch: HttpFetch;
  page: CrashReporterPage;
}

export function platformFromUserAgent(userAgent: string): string {
  const agent = userAgent.toLowerCase();
  if (agent.includes('mac')) return 'desktop-macos';
  if (agent.includes('win')) return 'desktop-windows';
  if (agent.includes('linux')) return 'desktop-linux';
  return 'desktop';
}

function storedUserId(page: CrashReporterPage): string | undefined {
  try {
    return page.localStorage.getItem('userId') ?? undefined;
  } catch {
    return undefined; // storage that cannot be read leaves the member out
  }
}

export function createCrashReporter({ appName, appVersion, apiUrl, httpFetch, page }: CrashReporterDeps) {
  // Nothing ever fills it; each report carries a copy.
  const breadcrumbs: string[] = [];

  function buildCrashReport(errorType: CrashErrorType, errorMessage: string, stackTrace?: string): CrashReport {
    const userAgent = page.navigator.userAgent;
    const userId = storedUserId(page);
    return {
      appName,
      appVersion,
      platform: platformFromUserAgent(userAgent),
      osVersion: userAgent,
      errorType,
      errorMessage,
      ...(stackTrace !== undefined ? { stackTrace } : {}),
      screenName: page.location.pathname,
      ...(userId !== undefined ? { userId } : {}),
      breadcrumbs: [...breadcrumbs],
    };
  }

  // Fire and forget: completes once the answer's status has arrived, never
  // reads its body, and swallows every failure without a word.
  async function sendCrashReport(report: CrashReport): Promise<void> {
    try {
      await httpFetch(`${apiUrl}crash-report`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify(report),
      });
    } catch {
      // a report that cannot be sent is dropped
    }
  }

  // The message and stack of a thrown or rejected value; a value that is not
  // an error object is reported by its text form, without a stack.
  function describeFailure(value: unknown): [string, string | undefined] {
    if (value instanceof Error) return [value.message, value.stack];
    return [String(value), undefined];
  }

  // Replaces the page's handlers (they are not chained); neither cancels the
  // event's default handling.
  function installCrashReporter(): void {
    page.onerror = (_message, _source, _line, _column, error) => {
      if (error === undefined || error === null) return false;
      void sendCrashReport(buildCrashReport('UncaughtError', ...describeFailure(error)));
      return false;
    };
    page.onunhandledrejection = (event: PromiseRejectionEvent) => {
      void sendCrashReport(buildCrashReport('UnhandledRejection', ...describeFailure(event.reason)));
    };
  }

  return { buildCrashReport, sendCrashReport, installCrashReporter };
}
