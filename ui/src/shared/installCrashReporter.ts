// The page's crash reporter, bound to the application's settings and the
// shell's HTTP bridge.
import { appSettings } from '../app/appSettings';
import { httpFetch } from '../platform';
import { createCrashReporter } from './crashReporter';

export const crashReporter = createCrashReporter({
  appName: appSettings.appName,
  appVersion: appSettings.appVersion,
  apiUrl: appSettings.apiUrl,
  httpFetch,
  page: window,
});

export const installCrashReporter = () => crashReporter.installCrashReporter();
