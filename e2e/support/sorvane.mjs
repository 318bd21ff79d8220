// The assistant's scenarios: a returning user's server book (with one
// chapter when asked) opened in its editor, and the right bar's panels.
import { editorOf, openBookPage, serverBook } from './books.mjs';
import { returningUser } from './commands.mjs';

export async function openServerChapter(run, { lang = 'fr', versions = {}, title = 'Le départ', account } = {}) {
  const user = await returningUser(run, { pin: '2468', account });
  const book = await serverBook(run);
  const chapter = run.standIn.store.chapters.put(user.id, { bookId: book.bookId, title, chapterOrder: 1, versions });
  const page = await openBookPage(run, book.bookId, lang);
  await editorOf(page).waitFor();
  return { user, book, chapter, page };
}

// Opens a panel of the right bar by its name and answers its region. The
// bar's buttons come after the open panel, whose own buttons may share a name.
export async function rightPanel(page, name) {
  await page.getByRole('button', { name, exact: true }).last().click();
  const panel = page.getByRole('region', { name });
  await panel.waitFor();
  return panel;
}

export const paragraphs = (...texts) => ({ type: 'doc', content: texts.map((text) => ({ type: 'paragraph', content: [{ type: 'text', text }] })) });
export const saved = (...texts) => ({ content: paragraphs(...texts), wordsCount: texts.join('').length });

// The streams the stand-in sent for a path, oldest first.
export const streamsOf = (run, path) => run.standIn.store.ai.streams.filter((each) => each.path === path);
