// The export page of the book settings: a local book exported by the
// program to each format, the files judged by tools we did not write; a
// server book's document asked of the web service and saved as it came.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { inOrder, judgeDocx, judgeEpub, judgePdf, missingTools, squeezed } from '../support/documents.mjs';
import { useProgram } from '../support/fixture.mjs';
import { libraryUser, notice, openBookSettings, openMain, picture, serviceCall } from '../support/library.mjs';

const run = useProgram();
let folder;
before(async () => {
  folder = await mkdtemp(join(tmpdir(), 'velkora-e2e-export-'));
});
after(() => rm(folder, { recursive: true, force: true }));

const paragraph = (text) => ({ type: 'paragraph', content: [{ type: 'text', text }] });
const documentOf = (...texts) => ({ type: 'doc', content: texts.map(paragraph) });
const longParagraph = `${Array.from({ length: 60 }, (_, i) => `longue phrase numéro ${i + 1}`).join(' ')}.`;
const accents = 'Accents : é è à ç ù ô, « guillemets », a & b < c > d, (parenthèses), barre \\ oblique.';

async function localBookWithChapters() {
  const bookId = await command(run.program, 'create_book', { data: { title: 'Éclats & ombres', subTitle: '« Le retour »', summary: 'Un résumé court & clair.' } });
  const chapter = async (title, chapterOrder, content) => {
    const chapterId = await command(run.program, 'add_chapter', { data: { bookId, title, chapterOrder } });
    await command(run.program, 'save_chapter_content', { data: { chapterId, version: 2, content, totalWordCount: 1 } });
  };
  await chapter('Chapitre « un » & <deux>', 1, documentOf(accents, longParagraph));
  await chapter('Quarante-deux', 2, documentOf(...Array.from({ length: 42 }, (_, i) => `Ligne ${i + 1}`)));
  await chapter('Chapitre vide', 3, { type: 'doc', content: [{ type: 'paragraph' }] });
  return bookId;
}

async function openExportPage(page, title) {
  const dialog = await openBookSettings(page, title, { settingsPage: 'Exporter' });
  await dialog.getByRole('heading', { name: 'Exporter votre livre' }).waitFor();
  return dialog;
}

// Chooses the format, exports, and keeps the file the page saved.
async function exportTo(page, dialog, format) {
  await dialog.getByRole('button', { name: format.toUpperCase(), exact: true }).click();
  const [download] = await Promise.all([page.waitForEvent('download'), dialog.getByRole('button', { name: new RegExp(`^Exporter ${format.toUpperCase()}`) }).click()]);
  const path = join(folder, `${format}-${Date.now()}-${download.suggestedFilename()}`);
  await download.saveAs(path);
  await notice(page, 'success', `Votre fichier ${format.toUpperCase()} a été téléchargé avec succès.`).waitFor();
  return { name: download.suggestedFilename(), path };
}

describe('export page', () => {
  it('exports a local book to each format through the program, files every tool accepts', async (t) => {
    const missing = await missingTools('qpdf', 'pdfinfo', 'pdffonts', 'pdftotext', 'unzip', 'soffice', 'java', 'epubcheck');
    if (missing.length > 0) return t.skip(`not installed: ${missing.join(', ')}`);
    await libraryUser(run);
    await localBookWithChapters();
    const page = await openMain(run);
    const dialog = await openExportPage(page, 'Éclats & ombres');

    const boxes = dialog.getByRole('checkbox');
    await boxes.first().waitFor();
    assert.deepEqual(await boxes.allTextContents(), ['1. Chapitre « un » & <deux>', '2. Quarante-deux', '3. Chapitre vide']);
    assert.equal(await dialog.getByRole('button', { name: /^Exporter EPUB/ }).textContent(), 'Exporter EPUB (3)');
    await picture(page, 'export-page-local-book');

    const stem = 'Éclats & ombres - « Le retour »';
    const pdf = await exportTo(page, dialog, 'pdf');
    assert.equal(pdf.name, `${stem}.pdf`);
    const judgedPdf = await judgePdf(pdf.path);
    assert.equal(judgedPdf.check.status, 0, judgedPdf.check.output);
    assert.deepEqual([judgedPdf.title, judgedPdf.pages], ['Éclats & ombres', 4]);
    assert.match(judgedPdf.pageSize, /\(A4\)/);
    assert.match(judgedPdf.fonts, /Helvetica/);
    const pdfOrder = inOrder(judgedPdf.text, ['Éclats & ombres', '« Le retour »', 'Chapitre « un » & <deux>', accents, 'longue phrase numéro 1 ', 'numéro 60.', 'Quarante-deux', 'Ligne 1\n', 'Ligne 42\n']);
    assert.equal(pdfOrder, null, judgedPdf.text);
    assert.ok(!judgedPdf.text.includes('Chapitre vide'));
    // wrapped: no line holds the long paragraph whole
    assert.ok(judgedPdf.text.split('\n').every((line) => line.length < 120), judgedPdf.text);

    const docx = await exportTo(page, dialog, 'docx');
    assert.equal(docx.name, `${stem}.docx`);
    const judgedDocx = await judgeDocx(docx.path, folder);
    assert.equal(judgedDocx.zip.status, 0, judgedDocx.zip.output);
    const docxText = squeezed(judgedDocx.text);
    assert.equal(inOrder(docxText, ['Éclats & ombres', '« Le retour »', 'Un résumé court & clair.', 'Chapitre « un » & <deux>', accents, longParagraph, 'Ligne 42']), null, docxText);
    assert.ok(!docxText.includes('Chapitre vide'));

    const epub = await exportTo(page, dialog, 'epub');
    assert.equal(epub.name, `${stem}.epub`);
    const judgedEpub = await judgeEpub(epub.path);
    assert.equal(judgedEpub.zip.status, 0, judgedEpub.zip.output);
    assert.equal(judgedEpub.check.status, 0, judgedEpub.check.output);
    assert.ok(!judgedEpub.check.output.includes('ERROR'), judgedEpub.check.output);

    const asked = [...(await run.service.requests({ path: 'book/export' })), ...(await run.service.requests({ path: 'book/chapters/export-info' }))];
    assert.deepEqual(asked, [], 'a local book never goes to the web service');
  });

  it('asks the web service for a server book and saves its document as it came', async () => {
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Les Marées', subTitle: 'Tome II' }] })).books;
    const chapterWith = async (title, chapterOrder, versions) => {
      const chapterId = await serviceCall(run, 'POST', 'chapter/add', user.token, { bookId, title, chapterOrder });
      for (const version of versions) await serviceCall(run, 'POST', 'chapter/content', user.token, { chapterId, version, content: documentOf(title), totalWordCount: 1 });
      return chapterId;
    };
    const first = await chapterWith('Un', 1, [2, 4]);
    await chapterWith('Deux', 2, [2]);
    const page = await openMain(run);
    const dialog = await openExportPage(page, 'Les Marées');

    await dialog.getByRole('checkbox', { name: '2. Deux' }).click();
    const chips = dialog.getByRole('radiogroup', { name: '1. Un' });
    assert.equal(await chips.getByRole('radio', { name: 'Révision' }).getAttribute('aria-checked'), 'true');
    await chips.getByRole('radio', { name: 'Brouillon' }).click();

    // a refusal of the service saves nothing
    await run.service.control({ rules: [{ method: 'POST', path: 'book/export', respond: { status: 500, body: { message: 'En panne.' } }, times: 1 }] });
    await dialog.getByRole('button', { name: 'PDF', exact: true }).click();
    await dialog.getByRole('button', { name: 'Exporter PDF (1)' }).click();
    await notice(page, 'error', 'Échec du téléchargement.').waitFor();

    const pdf = await exportTo(page, dialog, 'pdf');
    assert.equal(pdf.name, 'Les Marées - Tome II.pdf');
    assert.equal(await readFile(pdf.path, 'utf8'), 'Stand-in pdf export of "Les Marées"\nUn (2)');
    const [, sent] = await run.service.requests({ path: 'book/export' });
    assert.deepEqual(sent.body, { bookId, format: 'pdf', chapters: [{ chapterId: first, version: 2 }] });
    assert.equal(sent.headers.authorization, `Bearer ${user.token}`);
    assert.deepEqual(Object.keys(sent.query), [], 'sent without the language and platform query');
    const [listed] = await run.service.requests({ path: 'book/chapters/export-info' });
    assert.equal(listed.query.id, bookId);
  });
});
