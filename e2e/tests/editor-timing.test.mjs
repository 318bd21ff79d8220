// How quickly the editor answers on a long chapter: opening a 10,000-word
// chapter and the key presses typed into it, measured in the page and
// written to e2e/artifacts/editor-timing.json. Reported, never asserted.
import { writeFile, mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, it } from 'node:test';

import { editorOf, openBookPage, serverBook } from '../support/books.mjs';
import { returningUser } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { artifactsDir } from '../support/paths.mjs';

const run = useProgram();

const PARAGRAPHS = 400;
const WORDS_PER_PARAGRAPH = 25;
const KEYS = 40;

function longChapter() {
  const words = ['la', 'mer', 'montait', 'lentement', 'vers', 'le', 'phare', 'abandonné', 'et', 'personne'];
  const paragraph = (index) => ({
    type: 'paragraph',
    content: [{ type: 'text', text: Array.from({ length: WORDS_PER_PARAGRAPH }, (_, at) => words[(index + at) % words.length]).join(' ') }],
  });
  return { type: 'doc', content: Array.from({ length: PARAGRAPHS }, (_, index) => paragraph(index)) };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// Opens the chapter, puts the caret at its end and types KEYS keys: for
// each, the time from its keydown to the editor's change and to the frame
// after it. `leavingTyped`: the open chapter holds typed keys, and leaving
// it asks about them first.
async function keyTimes(page, title, paragraphs, { leavingTyped = false } = {}) {
  await page.getByTestId('chapter-list').getByRole('button', { name: title, exact: true }).click();
  if (leavingTyped) await page.getByRole('button', { name: 'Ne pas enregistrer', exact: true }).click();
  await page.waitForFunction((expected) => document.querySelector('[data-testid="chapter-page"] .ProseMirror')?.childElementCount === expected, paragraphs);
  await editorOf(page).click();
  await page.keyboard.press('Control+End');
  await page.evaluate(() => {
    window.__keys = [];
    window.__pending = null;
    const editor = document.querySelector('[data-testid="chapter-page"] .ProseMirror');
    if (!window.__keyListener) {
      window.__keyListener = () => {
        window.__pending = { down: performance.now() };
      };
      window.addEventListener('keydown', window.__keyListener, { capture: true });
    }
    window.__keyObserver?.disconnect();
    window.__keyObserver = new MutationObserver(() => {
      const entry = window.__pending;
      if (!entry || entry.updated) return;
      entry.updated = performance.now();
      requestAnimationFrame(() => {
        entry.frame = performance.now();
        window.__keys.push(entry);
      });
    });
    window.__keyObserver.observe(editor, { childList: true, subtree: true, characterData: true });
  });
  for (let key = 0; key < KEYS; key++) {
    await page.keyboard.type(key % 6 === 5 ? ' ' : 'a');
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(300);
  const keys = await page.evaluate(() => window.__keys);
  return { toUpdate: keys.map((entry) => entry.updated - entry.down), toFrame: keys.map((entry) => entry.frame - entry.down) };
}

describe('editor timing', () => {
  it('opens a 10,000-word chapter and types into it', async () => {
    const user = await returningUser(run, { pin: '2468' });
    const book = await serverBook(run);
    const store = run.standIn.store.chapters;
    store.put(user.id, { bookId: book.bookId, title: 'Court', chapterOrder: 1 });
    store.put(user.id, { bookId: book.bookId, title: 'Long', chapterOrder: 2, versions: { 2: { content: longChapter(), wordsCount: 60_000 } } });
    store.markOpened(user.id, store.ofBook(user.id, book.bookId)[0], 2);
    const page = await openBookPage(run, book.bookId);
    await editorOf(page).waitFor();
    await page.getByRole('button', { name: 'Structure' }).click();

    const openings = [];
    const shortOpenings = [];
    for (let round = 0; round < 3; round++) {
      for (const [title, paragraphs] of [['Long', PARAGRAPHS], ['Court', 1]]) {
        // From the click on the chapter to its text in the editor.
        const waitForText = page.evaluate(
          (expected) =>
            new Promise((resolve) => {
              // from the click itself, not from the test's request for it
              let start = performance.now();
              document.addEventListener('click', () => { start = performance.now(); }, { capture: true, once: true });
              const observer = new MutationObserver(() => {
                if (document.querySelector('[data-testid="chapter-page"] .ProseMirror')?.childElementCount !== expected) return;
                observer.disconnect();
                resolve(performance.now() - start);
              });
              observer.observe(document.body, { childList: true, subtree: true });
            }),
          paragraphs,
        );
        await page.getByTestId('chapter-list').getByRole('button', { name: title, exact: true }).click();
        const took = await waitForText;
        (title === 'Long' ? openings : shortOpenings).push(took);
      }
    }

    const longKeys = await keyTimes(page, 'Long', PARAGRAPHS);
    const shortKeys = await keyTimes(page, 'Court', 1, { leavingTyped: true });
    const ratio = (long, short) => +(median(long) / median(short)).toFixed(2);

    const figures = {
      chapter: { paragraphs: PARAGRAPHS, words: PARAGRAPHS * WORDS_PER_PARAGRAPH },
      openMs: { runs: openings.map((value) => Math.round(value)), median: Math.round(median(openings)) },
      keyToEditorUpdateMs: { samples: longKeys.toUpdate.length, median: +median(longKeys.toUpdate).toFixed(2), p90: +percentile(longKeys.toUpdate, 0.9).toFixed(2) },
      keyToNextFrameMs: { median: +median(longKeys.toFrame).toFixed(2), p90: +percentile(longKeys.toFrame, 0.9).toFixed(2) },
      // Against the same work on a one-paragraph chapter in the same run:
      // what the chapter's length costs, whatever the machine's load.
      againstOneParagraph: {
        open: ratio(openings, shortOpenings),
        keyToEditorUpdate: ratio(longKeys.toUpdate, shortKeys.toUpdate),
        keyToNextFrame: ratio(longKeys.toFrame, shortKeys.toFrame),
        oneParagraphMs: { open: Math.round(median(shortOpenings)), keyToEditorUpdate: +median(shortKeys.toUpdate).toFixed(2), keyToNextFrame: +median(shortKeys.toFrame).toFixed(2) },
      },
      load: (await import('node:os')).loadavg().map((value) => +value.toFixed(1)),
    };
    await mkdir(artifactsDir, { recursive: true });
    await writeFile(join(artifactsDir, 'editor-timing.json'), `${JSON.stringify(figures, null, 2)}\n`);
    console.log(JSON.stringify(figures));
  });
});
