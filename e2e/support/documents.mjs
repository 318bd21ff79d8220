// Exported documents judged by tools we did not write: qpdf and poppler for
// a PDF, unzip and LibreOffice for a DOCX, epubcheck for an EPUB
// (scripts/install-deps installs them; a missing one is reported by name).
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';

const epubcheckJar = '/usr/share/java/epubcheck.jar';

// Output and exit status, never a throw for a non-zero status.
export function runTool(program, args, { timeout = 180_000 } = {}) {
  return new Promise((resolve) => {
    execFile(program, args, { timeout, maxBuffer: 32 * 1024 * 1024 }, (error, stdout, stderr) => {
      resolve({ status: error ? (typeof error.code === 'number' ? error.code : -1) : 0, output: `${stdout}${stderr}`, missing: error?.code === 'ENOENT' });
    });
  });
}

// The tools a judgement needs that this machine lacks.
export async function missingTools(...programs) {
  const missing = [];
  for (const program of programs) {
    if (program === 'epubcheck') {
      if (!existsSync(epubcheckJar)) missing.push(program);
    } else if ((await runTool('sh', ['-c', `command -v ${program}`])).status !== 0) {
      missing.push(program);
    }
  }
  return missing;
}

// Line ends and page breaks as single spaces, for text another program wrapped.
export const squeezed = (text) => text.replace(/[\s\f]+/g, ' ');

// Whether every needle is found, each after the one before.
export function inOrder(text, needles) {
  let at = 0;
  for (const needle of needles) {
    const found = text.indexOf(needle, at);
    if (found < 0) return `"${needle}" missing after offset ${at}`;
    at = found + needle.length;
  }
  return null;
}

export async function judgePdf(path) {
  const check = await runTool('qpdf', ['--check', path]);
  const info = await runTool('pdfinfo', [path]);
  const fonts = await runTool('pdffonts', [path]);
  const text = await runTool('pdftotext', [path, '-']);
  const field = (name) => new RegExp(`^${name}:\\s*(.*)$`, 'm').exec(info.output)?.[1];
  return { check, title: field('Title'), pages: Number(field('Pages')), pageSize: field('Page size'), fonts: fonts.output, text: text.output };
}

// unzip's test, then the document as LibreOffice prints it to PDF.
export async function judgeDocx(path, folder) {
  const zip = await runTool('unzip', ['-t', path]);
  const converted = await runTool('soffice', [`-env:UserInstallation=file://${join(folder, 'office-profile')}`, '--headless', '--convert-to', 'pdf', '--outdir', folder, path]);
  const pdf = join(folder, path.replace(/^.*\//, '').replace(/\.docx$/, '.pdf'));
  const text = existsSync(pdf) ? (await runTool('pdftotext', [pdf, '-'])).output : `no PDF: ${converted.output}`;
  return { zip, text };
}

export async function judgeEpub(path) {
  const zip = await runTool('unzip', ['-t', path]);
  const check = await runTool('java', ['-jar', epubcheckJar, path]);
  return { zip, check };
}
