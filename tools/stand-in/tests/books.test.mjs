import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { docxOf } from './docx-fixture.mjs';
import { useStandIn } from './support.mjs';

const ctx = useStandIn();

// A multipart request as the interface's upload sends it.
async function upload(path, token, parts, query = {}) {
  const url = new URL(path, ctx.standIn.url);
  for (const [key, value] of Object.entries({ lang: 'fr', plateforme: 'desktop', ...query })) url.searchParams.set(key, value);
  const form = new FormData();
  for (const [name, value] of Object.entries(parts)) {
    if (typeof value === 'string') form.append(name, value);
    else form.append(name, new Blob([value.bytes], { type: value.type }), value.name);
  }
  const response = await fetch(url, { method: 'POST', headers: { Authorization: `Bearer ${token}` }, body: form });
  return { status: response.status, type: response.headers.get('content-type'), bytes: Buffer.from(await response.arrayBuffer()) };
}

describe('books', () => {
  it('creates, lists, edits and deletes a book, keeping what it was sent', async () => {
    const token = await ctx.signIn();
    const added = await ctx.api('POST', 'book/add', { token, body: { title: 'Les Brumes', subTitle: 'Tome 1', serie: 0 } });
    assert.equal(added.status, 200);
    const id = added.body;
    const edit = { title: 'Les Brumes du nord', subTitle: '', summary: 'Un hiver.', publicationDate: '2027-03-01', wordCount: 90000, bookId: id };
    assert.equal((await ctx.api('POST', 'book/basic-information', { token, body: edit })).body, true);
    const read = await ctx.api('GET', `book/basic-information?id=${id}`, { token });
    assert.deepEqual(
      [read.body.title, read.body.summary, read.body.publicationDate, read.body.desiredWordCount, read.body.tools.characters, read.body.sorvaneEnabled],
      ['Les Brumes du nord', 'Un hiver.', '2027-03-01', 90000, false, true],
    );
    assert.equal((await ctx.api('PATCH', 'book/tool-setting', { token, body: { bookId: id, toolName: 'characters', enabled: true } })).body, true);
    assert.equal((await ctx.api('PATCH', 'book/tool-setting', { token, body: { bookId: id, toolName: 'sorvane', enabled: false } })).body, true);
    const list = await ctx.api('GET', 'books', { token });
    assert.deepEqual(list.body.map((book) => [book.bookId, book.tools.characters, book.sorvaneEnabled]), [[id, true, false]]);
    assert.equal((await ctx.api('DELETE', 'book/delete', { token, body: { id, deletedAt: 1_700_000_000 } })).body, true);
    assert.deepEqual((await ctx.api('GET', 'books', { token })).body, []);
    assert.equal((await ctx.api('GET', `book/basic-information?id=${id}`, { token, lang: 'en' })).body.message, 'Book not found.');
  });

  it('refuses a blank title, an unknown tool and a foreign token', async () => {
    const token = await ctx.signIn();
    assert.equal((await ctx.api('POST', 'book/add', { token, body: { title: '  ' } })).status, 400);
    const id = (await ctx.api('POST', 'book/add', { token, body: { title: 'Livre' } })).body;
    assert.equal((await ctx.api('PATCH', 'book/tool-setting', { token, body: { bookId: id, toolName: 'maps', enabled: true } })).status, 400);
    assert.equal((await ctx.api('PATCH', 'book/tool-setting', { token, body: { bookId: id, toolName: 'notes', enabled: 1 } })).status, 400);
    assert.equal((await ctx.api('GET', 'books', { token: 'tok_forged' })).status, 401);
  });

  it('keeps the writing guideline, null until saved', async () => {
    const token = await ctx.signIn();
    const id = (await ctx.api('POST', 'book/add', { token, body: { title: 'Livre' } })).body;
    assert.equal((await ctx.api('GET', `book/guide-line?id=${id}`, { token })).body, null);
    await ctx.api('POST', 'book/guide-line', { token, body: { bookId: id, tone: 'Sombre', pacing: 'Lent' } });
    const guideline = (await ctx.api('GET', `book/guide-line?id=${id}`, { token })).body;
    assert.deepEqual([guideline.tone, guideline.pacing, guideline.themes], ['Sombre', 'Lent', '']);
  });

  it('answers an uploaded cover with its own bytes and type, keeps it, and removes it', async () => {
    const token = await ctx.signIn();
    const id = (await ctx.api('POST', 'book/add', { token, body: { title: 'Livre' } })).body;
    const png = Buffer.from([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]);
    const sent = await upload('book/cover', token, { bookId: id, picture: { bytes: png, type: 'image/png', name: 'c.png' } }, { bookid: id });
    assert.deepEqual([sent.status, sent.type, sent.bytes], [200, 'image/png', png]);
    const [logged] = await ctx.client.requests({ path: 'book/cover' });
    assert.deepEqual(logged.body, { fields: { bookId: id }, files: { picture: { filename: 'c.png', contentType: 'image/png', size: 7 } } });
    assert.equal((await ctx.api('GET', `book/basic-information?id=${id}`, { token })).body.coverImage, png.toString('base64'));
    const gif = await upload('book/cover', token, { bookId: id, picture: { bytes: Buffer.from('GIF89a'), type: 'image/gif', name: 'c.gif' } }, { bookid: id });
    assert.equal(gif.status, 400);
    assert.equal((await ctx.api('DELETE', 'book/cover/delete', { token, body: { bookId: id } })).body, true);
    assert.equal((await ctx.api('GET', `book/basic-information?id=${id}`, { token })).body.coverImage, '');
  });

  it('stores an uploaded whole book under its own id', async () => {
    const token = await ctx.signIn();
    const row = { book_id: 'b-local', title: 'Local', sub_title: null, summary: 'S', last_update: 12 };
    assert.equal((await ctx.api('POST', 'book/sync/upload', { token, body: { book: { velkBooks: [row] } } })).body, true);
    const summaries = (await ctx.api('POST', 'books/synced', { token, body: { lastOnlineTimestamp: 0, tombstones: [] } })).body.books;
    assert.deepEqual(summaries.map((book) => [book.id, book.title, book.lastUpdate]), [['b-local', 'Local', 12]]);
  });

  it('parses a DOCX into chapters at its headings and imports the chosen ones', async () => {
    const token = await ctx.signIn();
    const docx = docxOf([
      { text: 'Le départ', heading: true }, { text: 'Il pleuvait sur le port.' },
      { text: 'La mer', heading: true }, { text: 'Trois jours' }, { text: 'sans vent.' },
    ]);
    const parsed = await upload('book/import/parse', token, { file: { bytes: docx, type: 'application/octet-stream', name: 'roman.docx' } });
    const answer = JSON.parse(parsed.bytes.toString());
    assert.deepEqual(answer.chapters, [{ index: 0, title: 'Le départ', wordCount: 5 }, { index: 1, title: 'La mer', wordCount: 4 }]);
    const body = { importId: answer.importId, title: 'Roman', subTitle: '', summary: '', version: 2, selectedChapterIndexes: [1] };
    const imported = await ctx.api('POST', 'book/import', { token, body });
    const { books } = await ctx.client.library();
    assert.deepEqual(books.map((book) => [book.bookId, book.title, book.chapters.map((chapter) => chapter.title)]), [[imported.body.bookId, 'Roman', ['La mer']]]);
    const notDocx = await upload('book/import/parse', token, { file: { bytes: Buffer.from('%PDF-1.4'), type: 'application/pdf', name: 'x.docx' } });
    assert.equal(notDocx.status, 400);
  });
});
