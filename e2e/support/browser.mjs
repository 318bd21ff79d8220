// Debian's Chromium, headless. Each launch runs on a profile folder of its
// own that Playwright creates fresh and removes at close; each test then gets
// a new browser context, so cookies and storage never carry over.
import { chromium } from 'playwright-core';

import { chromiumPath } from './paths.mjs';

const FLAGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// The browser needs no session bus; on the private one it would only wake
// desktop portals that cannot open without a display.
function withoutSessionBus(env) {
  const { DBUS_SESSION_BUS_ADDRESS, ...rest } = env;
  return { ...rest, DBUS_SESSION_BUS_ADDRESS: 'disabled:' };
}

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: FLAGS, env: withoutSessionBus(process.env) });
}

// Waits and actions get a minute: the bound of a failure only, and what a
// renderer starved of processor time may take for one click on a busy machine.
export const WAIT_BOUND_MS = 60_000;

export async function newPage(browser, { locale = 'fr-FR' } = {}) {
  const context = await browser.newContext({ locale, viewport: { width: 1280, height: 800 } });
  context.setDefaultTimeout(WAIT_BOUND_MS);
  return { context, page: await context.newPage() };
}
