// The library's scenarios: a returning user whose tours are done, books and
// series seeded on the stand-in and in the local database, and the main
// window opened in a chosen language and palette.
import { crc32, deflateSync } from 'node:zlib';

import { command, returningUser } from './commands.mjs';
import { saveScreenshot } from './fixture.mjs';

export const toursDone = [{ 'home-basic': true }, { 'new-first-book': true }];

// The user's local record is kept as an online start keeps it, so that
// rows owned by the user (series) can be stored before the page opens.
export async function libraryUser(run, { pin = '2468', guideTour = toursDone } = {}) {
  const user = await returningUser(run, { pin, account: { guideTour } });
  await command(run.program, 'sync_user', { data: { userId: user.id, username: 'ana', email: user.email } });
  return user;
}

// Local books made through the program's own command, answering their ids.
export async function localBooks(run, ...titles) {
  const ids = [];
  for (const title of titles) ids.push(await command(run.program, 'create_book', { data: { title, subTitle: '' } }));
  return ids;
}

// Offline, the tours done are read from this machine's storage.
export async function openMain(run, { lang = 'fr', theme = 'dark' } = {}) {
  const page = await run.openPage('about:blank');
  await run.context.addInitScript(() => {
    localStorage.setItem('guide-tour-home-basic', 'true');
    localStorage.setItem('guide-tour-new-first-book', 'true');
  });
  await run.context.addCookies([
    { name: 'lang', value: lang, url: run.program.origin },
    { name: 'theme', value: theme, url: run.program.origin },
  ]);
  await page.goto(run.program.url);
  return page;
}

// The main window started while the service does not answer for the user,
// unlocked with the offline PIN: the library of this machine once loaded.
export async function openOffline(run, { pin = '2468' } = {}) {
  await run.service.control({ rules: [{ path: 'user/infos', drop: true }] });
  const page = await openMain(run);
  const dialog = page.getByRole('dialog', { name: 'pin-verify' });
  await dialog.waitFor();
  await page.getByPlaceholder('Code PIN').fill(pin);
  await page.keyboard.press('Enter');
  await dialog.waitFor({ state: 'detached' });
  await libraryShown(page);
  return page;
}

// The library once it has loaded: its heading and no placeholder cards.
export async function libraryShown(page, lang = 'fr') {
  await page.getByRole('heading', { name: lang === 'en' ? 'Library' : 'Bibliothèque', exact: true }).waitFor();
  await page.locator('[aria-busy="true"]').waitFor({ state: 'detached' });
}

const settingsTexts = {
  fr: { settings: 'Paramètres du livre', basic: 'Informations de base' },
  en: { settings: 'Book settings', basic: 'Basic information' },
};

// Opens a book of the library (from its series' dialog when it belongs to
// one) and its settings, on the page named `settingsPage` when given;
// answers the settings dialog, whose page may still be reading its lists.
export async function openBookSettings(page, title, { lang = 'fr', series = null, settingsPage } = {}) {
  await libraryShown(page, lang);
  if (series) await card(page, series).click();
  await card(series ? page.getByRole('dialog', { name: series }) : page, title).click();
  await page.waitForURL('**/book/*');
  const say = settingsTexts[lang];
  await page.getByRole('button', { name: say.settings }).click();
  const dialog = page.getByRole('dialog', { name: say.settings });
  await dialog.getByRole('heading', { name: say.basic }).waitFor();
  if (settingsPage) await dialog.getByRole('button', { name: settingsPage, exact: true }).click();
  return dialog;
}

// The book page of a book without chapters: its introduction, under a bar
// naming the book. The library's card of the same title can linger while the
// page changes, so the title alone in the content area proves nothing.
export async function bookPageShown(page, title) {
  await page.getByTestId('book-introduction').waitFor();
  await page.getByRole('banner').locator('span', { hasText: title }).waitFor();
}

// A request to the stand-in as the page sends it: bearer token, JSON body;
// answers the parsed JSON.
export async function serviceCall(run, method, path, token, body) {
  const response = await fetch(new URL(path, run.standIn.url), {
    method,
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return response.json();
}

export const card = (page, title) => page.getByRole('button', { name: title, exact: true });
export const section = (page, name) => page.getByRole('region', { name, exact: true });
export const notice = (page, kind, text) => page.locator(`[data-kind="${kind}"]`).getByText(text);

// Runs `action` and waits for the notice it brings. A notice stays some five
// seconds, so one of the same text left by an earlier action would answer
// before this one has ended: the notices on screen are marked first and the
// wait is for an unmarked one.
export async function noticeAfter(page, kind, text, action) {
  await page.locator('[data-kind]').evaluateAll((shown) => shown.forEach((each) => each.setAttribute('data-seen', '')));
  await action();
  await page.locator(`[data-kind="${kind}"]:not([data-seen])`).getByText(text).waitFor();
}

// Fonts and entering animations settle before the picture.
export async function picture(page, name) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(400);
  await saveScreenshot(page, name);
}

// A PNG picture of one colour fading downwards, for a cover.
export function coverPng(width = 60, height = 90, [r, g, b] = [120, 60, 160]) {
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'ascii');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([Buffer.from(type, 'ascii'), data])), 0);
    return Buffer.concat([head, data, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  const rows = [];
  for (let y = 0; y < height; y++) {
    const shade = 1 - y / (height * 1.5);
    const row = Buffer.alloc(1 + width * 3);
    for (let x = 0; x < width; x++) row.set([r * shade, g * shade, b * shade].map(Math.round), 1 + x * 3);
    rows.push(row);
  }
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(Buffer.concat(rows))), chunk('IEND', Buffer.alloc(0))]);
}
