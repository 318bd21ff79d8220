// Writing in the chapter editor against the web service: formats, French
// typography, both ways of saving, the five versions and the companion,
// the footer's counts, the preferences across a restart, and the question
// before unsaved changes are left behind.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { editorOf, localBook, openBookPage, serverBook, settle } from '../support/books.mjs';
import { command, returningUser } from '../support/commands.mjs';
import { saveScreenshot, useProgram } from '../support/fixture.mjs';
import { eventually } from '../support/page-trace.mjs';
import { startProgram } from '../support/program.mjs';

const run = useProgram();

// A returning user's server book with one chapter, opened in its editor.
async function openChapter({ lang = 'fr', title = 'Le départ', versions = {} } = {}) {
  const user = await returningUser(run, { pin: '2468' });
  const book = await serverBook(run);
  const chapter = run.standIn.store.chapters.put(user.id, { bookId: book.bookId, title, chapterOrder: 1, versions });
  const page = await openBookPage(run, book.bookId, lang);
  await editorOf(page).waitFor();
  return { user, book, chapter, page };
}

const savedVersion = (chapter, version) => chapter.versions.get(version);
const textOf = (node) => (node.text ?? '') + (node.content ?? []).map(textOf).join('');
const paragraphs = (...texts) => ({ type: 'doc', content: texts.map((text) => ({ type: 'paragraph', content: [{ type: 'text', text }] })) });

// The top bar's version selector (the book selector's values are book ids).
const versionSelector = (page) => page.locator('select', { has: page.locator('option[value="5"]') });
async function chooseVersion(page, version) {
  await versionSelector(page).selectOption(String(version));
}

// The selector shows the open version, so it reads the chosen one only once
// that version is loaded: before that, text typed into the editor would be
// replaced by the loaded text and saved under the version left.
async function openVersion(page, version) {
  await chooseVersion(page, version);
  await eventually(async () => (await versionSelector(page).inputValue()) === String(version));
}

// Waits until the editor screen has saved `count` times.
const savedTimes = (page, count) => page.locator(`[data-testid="chapter-editor"][data-saves="${count}"]`).waitFor();

describe('chapter editor', () => {
  it('types formats and French typography, saves by Ctrl+S and by the button, and reads it back', async () => {
    const { chapter, page } = await openChapter();
    const editor = editorOf(page);
    await editor.click();
    await page.keyboard.press('Control+Alt+1');
    await page.keyboard.type('Ouverture');
    await page.keyboard.press('Enter');
    await page.keyboard.type('Il dit « bonjour » et part');
    await page.keyboard.press('Control+b');
    await page.keyboard.type(' vite');
    await page.keyboard.press('Control+b');
    await page.keyboard.press('Control+i');
    await page.keyboard.type(' loin');
    await page.keyboard.press('Control+i');
    await page.keyboard.type(' !');
    await page.keyboard.press('Control+Shift+E');
    await page.keyboard.press('Control+s');
    await page.getByText('Enregistré avec succès').first().waitFor();

    const saved = savedVersion(chapter, 2).content;
    const [heading, paragraph] = saved.content;
    assert.deepEqual([heading.type, heading.attrs.level, textOf(heading)], ['heading', 1, 'Ouverture']);
    assert.equal(paragraph.attrs.textAlign, 'center');
    assert.equal(textOf(paragraph), 'Il dit «\u00a0bonjour\u00a0» et part vite loin !');
    const marked = Object.fromEntries(paragraph.content.filter((node) => node.marks).map((node) => [node.text.trim(), node.marks.map((mark) => mark.type)]));
    assert.deepEqual(marked, { vite: ['bold'], loin: ['italic'] });
    const [request] = await run.service.requests({ path: 'chapter/content' });
    // the size figure is the plain text's length, blocks two line feeds apart
    assert.equal(request.body.totalWordCount, saved.content.map(textOf).join('\n\n').length);
    assert.ok(Number.isInteger(request.body.currentTime));
    assert.equal(request.query.lang, 'fr');

    await editor.press('End');
    await page.keyboard.type(' Fin.');
    await page.getByRole('button', { name: 'Enregistrer' }).click();
    await eventually(() => textOf(savedVersion(chapter, 2).content).endsWith('Fin.'));

    await page.reload();
    await editor.waitFor();
    await editor.getByText('Fin.', { exact: false }).waitFor();
    assert.equal(await editor.locator('h1').innerText(), 'Ouverture');
    assert.equal((await editor.locator('p strong').innerText()).trim(), 'vite');
    await settle(page);
    await saveScreenshot(page, 'chapter-editor-dark-fr');
  });

  it('writes versions 1 to 5 and reads each back, the companion showing the one below', async () => {
    const { chapter, page } = await openChapter({ lang: 'en' });
    const editor = editorOf(page);
    for (const version of [1, 2, 3, 4, 5]) {
      await openVersion(page, version);
      await eventually(async () => (await editor.innerText()).trim() === '');
      await editor.click();
      await page.keyboard.type(`Text of version ${version}`);
      await page.keyboard.press('Control+s');
      // the screen stays open across versions, so its saves add up
      await savedTimes(page, version);
      assert.ok(savedVersion(chapter, version));
    }
    for (const version of [2, 4, 1, 5, 3]) {
      await chooseVersion(page, version);
      await editor.getByText(`Text of version ${version}`).waitFor();
    }
    // version 3 is open: its companion is version 2
    await page.getByRole('button', { name: 'Draft Companion' }).click();
    const companion = page.getByTestId('draft-companion');
    await companion.getByText('Text of version 2').waitFor();
    await companion.getByText(`Words: ${'Text of version 2'.length}`).waitFor();
    await settle(page);
    await saveScreenshot(page, 'companion-view-en');
    await chooseVersion(page, 2);
    await companion.waitFor({ state: 'detached' });
    assert.equal(await page.getByRole('button', { name: 'Draft Companion' }).count(), 0, 'versions 1 and 2 offer no companion');
  });

  it('shows a written chapter in both palettes and both languages', async () => {
    const text = paragraphs(
      'La marée montait lentement vers le phare abandonné.',
      'Personne ne se souvenait du dernier gardien, ni de la lampe qu\u2019il allumait chaque soir.',
    );
    const { page } = await openChapter({ versions: { 2: { content: text, wordsCount: 140 } } });
    for (const [lang, theme] of [['fr', 'light'], ['en', 'light'], ['en', 'dark']]) {
      await run.context.addCookies([
        { name: 'lang', value: lang, url: run.program.origin },
        { name: 'theme', value: theme, url: run.program.origin },
      ]);
      await page.reload();
      await editorOf(page).getByText('dernier gardien', { exact: false }).waitFor();
      assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), theme);
      await settle(page);
      await saveScreenshot(page, `chapter-editor-${theme}-${lang}`);
    }
  });

  it('counts words, pages and paragraphs while typing', async () => {
    const { page } = await openChapter({ versions: { 2: { content: paragraphs('Bonjour', 'monde'), wordsCount: 14 } } });
    const footer = page.getByTestId('footer-bar');
    const figure = async (label) => Number((await footer.getByTestId(`footer-${label}`).innerText()).split(/\s/)[0]);
    await eventually(async () => (await figure('mots')) === 2 && (await figure('paragraphes')) === 2);
    await editorOf(page).click();
    await page.keyboard.press('Control+End');
    await page.keyboard.press('Enter');
    // the guillemets stand apart, so they count as words
    await page.keyboard.type("l'histoire « vraie »");
    await eventually(async () => (await figure('mots')) === 7 && (await figure('paragraphes')) === 3 && (await figure('pages')) === 1);
  });

  it('keeps the display preferences across a restart of the program', async () => {
    const { page } = await openChapter({ lang: 'en' });
    await page.getByRole('button', { name: 'Preferences' }).click();
    const panel = page.getByTestId('preferences-panel');
    await panel.getByRole('combobox').first().selectOption('5');
    await panel.getByRole('button', { name: 'Sepia' }).click();
    await panel.getByRole('combobox').nth(2).selectOption('monospace');
    const size = () => editorOf(page).evaluate((node) => getComputedStyle(node).fontSize);
    await eventually(async () => (await size()) === '24px');
    await settle(page);
    await saveScreenshot(page, 'preferences-panel-en');

    const port = run.program.port;
    await run.program.stop();
    run.program = await startProgram({ dataDir: run.dataDir, apiUrl: run.standIn.url, webUrl: `${run.standIn.url}site/`, port });
    const path = new URL(page.url()).pathname;
    // a full load, not a move of the address's fragment
    await page.goto('about:blank');
    await page.goto(run.program.url.replace('/#', `${path}#`));
    await editorOf(page).waitFor();
    // the page starts from the defaults; the stored ones hold once the panel opens
    assert.equal(await size(), '18px');
    await page.getByRole('button', { name: 'Preferences' }).click();
    await eventually(async () => (await size()) === '24px');
    assert.equal(await editorOf(page).evaluate((node) => getComputedStyle(node).fontFamily), 'monospace');
    const stored = JSON.parse(await page.evaluate(() => localStorage.getItem('userEditorSettings')));
    assert.deepEqual([stored.zoomLevel, stored.theme, stored.fontFamily], [5, 'sépia', 'monospace']);
  });

  it('asks before leaving a chapter or a version with unsaved changes', async () => {
    const { user, book, chapter, page } = await openChapter();
    const other = run.standIn.store.chapters.put(user.id, { bookId: book.bookId, title: 'Le retour', chapterOrder: 2 });
    const editor = editorOf(page);
    await editor.click();
    await page.keyboard.type('Brouillon non enregistré');
    await chooseVersion(page, 3);
    const question = page.getByRole('alertdialog', { name: 'Modifications non enregistrées' });
    await question.getByRole('button', { name: 'Enregistrer', exact: true }).click();
    await savedTimes(page, 1);
    await eventually(async () => (await editor.innerText()).trim() === '');

    await editor.click();
    await page.keyboard.type('Version trois');
    await page.getByRole('button', { name: 'Structure' }).click();
    await page.getByTestId('chapter-list').getByRole('button', { name: 'Le retour' }).click();
    await question.getByRole('button', { name: 'Ne pas enregistrer' }).click();
    await page.waitForURL(new RegExp(`/chapter/${other.chapterId}`));
    assert.equal(savedVersion(chapter, 3), undefined, 'the discarded text was not saved');
    assert.equal(textOf(savedVersion(chapter, 2).content), 'Brouillon non enregistré');
  });

  it('shows an unreadable stored text as an error and does not save over it', async () => {
    const user = await returningUser(run, { pin: '2468' });
    const book = await serverBook(run);
    const broken = run.standIn.store.chapters.put(user.id, { bookId: book.bookId, title: 'Abîmé', chapterOrder: 3 });
    // the service hands back a text that is not a document
    const whole = { chapterId: broken.chapterId, title: 'Abîmé', chapterOrder: 3, chapterContent: { version: 2, content: '{"type":"doc",', wordsCount: 9 } };
    await run.service.control({ rules: [{ method: 'GET', path: 'chapter/last-chapter', respond: { status: 200, body: whole } }] });
    const page = await openBookPage(run, book.bookId);
    await page.getByTestId('chapter-editor').getByRole('alert').filter({ hasText: 'Erreur lors du chargement du contenu du chapitre' }).waitFor();
    assert.equal(await page.getByRole('button', { name: 'Enregistrer' }).isDisabled(), true);
    await editorOf(page).click();
    await page.keyboard.type('x');
    await page.keyboard.press('Control+s');
    await page.waitForTimeout(500);
    assert.equal((await run.service.requests({ path: 'chapter/content' })).length, 0);
  });
});

describe('chapter editor offline', () => {
  it('edits and saves a local book after the PIN opened the local data', async () => {
    const user = await returningUser(run, { pin: '2468' });
    await command(run.program, 'sync_user', { data: { userId: user.id, username: 'ana', email: user.email } });
    const book = await localBook(run);
    const chapterId = await command(run.program, 'add_chapter', { data: { bookId: book.bookId, title: 'Hors ligne', chapterOrder: 1 } });
    await run.service.control({ rules: [{ path: 'user/infos', drop: true }] });
    // the home tour was seen on this machine already
    await run.openPage('about:blank');
    await run.context.addInitScript(() => localStorage.setItem('guide-tour-home-basic', 'true'));
    const page = await openBookPage(run, book.bookId);
    const dialog = page.getByRole('dialog', { name: 'pin-verify' });
    await page.getByPlaceholder('Code PIN').fill('2468');
    await page.keyboard.press('Enter');
    await dialog.waitFor({ state: 'detached' });
    await editorOf(page).click();
    await page.keyboard.type('Écrit sans réseau');
    await page.keyboard.press('Control+s');
    await savedTimes(page, 1);
    const saved = await command(run.program, 'get_whole_chapter', { data: { id: chapterId, version: 2, bookId: book.bookId } });
    assert.equal(textOf(JSON.parse(saved.chapterContent.content)), 'Écrit sans réseau');
    assert.equal((await run.service.requests({ path: 'chapter/content' })).length, 0, 'nothing went to the web service');
  });
});
