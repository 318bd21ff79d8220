// Books for the chapter scenarios: one the web service answers for, or one
// made in the local database, and the page that opens it by its route.
import { randomUUID } from 'node:crypto';

import { command } from './commands.mjs';

// The service's basic information of a book, answered for its id.
export async function serverBook(run, { title = 'Les Marées', bookId = randomUUID() } = {}) {
  const book = { bookId, title, subTitle: '', summary: '', publicationDate: '', desiredWordCount: 0, totalWordCount: 0, coverImage: '', sorvaneEnabled: true, tools: {} };
  await run.service.control({ rules: [{ method: 'GET', path: 'book/basic-information', respond: { status: 200, body: book } }] });
  return book;
}

export async function localBook(run, { title = 'Carnet local' } = {}) {
  const bookId = await command(run.program, 'create_book', { data: { title } });
  return { bookId, title };
}

// The book's route in the main window, in the given language.
export async function openBookPage(run, bookId, lang = 'fr') {
  const page = await run.openPage('about:blank');
  await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
  await page.goto(`${run.program.origin}/book/${bookId}#key=${run.program.key}`);
  return page;
}

// The shared editor's editable page.
export const editorOf = (page) => page.locator('[data-testid="chapter-page"] .ProseMirror');

// Fonts and the entering animations settle before a picture.
export async function settle(page) {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(400);
}
