import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();
const doc = (text) => ({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text }] }] });

// A book with a sheet saved in version 3, chapter 2 in versions 5 and 2,
// chapter 1 never saved, and another book's chapter.
async function bookWithChapters(token) {
  const { body: bookId } = await ctx.api('POST', 'book/add', { token, body: { title: 'Les Marées' } });
  const add = async (book, chapterOrder, title, versions) => {
    const { body: chapterId } = await ctx.api('POST', 'chapter/add', { token, body: { bookId: book, chapterOrder, title } });
    for (const version of versions) await ctx.api('POST', 'chapter/content', { token, body: { chapterId, version, content: doc(title), totalWordCount: 1 } });
    return chapterId;
  };
  const second = await add(bookId, 2, 'Deux', [5, 2]);
  await add(bookId, 1, 'Un', []);
  const sheet = await add(bookId, -1, 'Feuille', [3]);
  const elsewhere = await add('other', 1, 'Ailleurs', [2]);
  return { bookId, second, sheet, elsewhere };
}

describe('book export', () => {
  it('lists the chapters with saved versions, in chapter order, versions ascending', async () => {
    const token = await ctx.signIn();
    const { bookId, second, sheet } = await bookWithChapters(token);
    const listed = await ctx.api('GET', `book/chapters/export-info?id=${bookId}`, { token });
    assert.deepEqual(listed.body, [
      { chapterId: sheet, title: 'Feuille', chapterOrder: -1, availableVersions: [3] },
      { chapterId: second, title: 'Deux', chapterOrder: 2, availableVersions: [2, 5] },
    ]);
    assert.equal((await ctx.api('GET', `book/chapters/export-info?id=${bookId}`)).status, 401);
  });

  it('answers a document naming the chosen chapters of this book under the format media type', async () => {
    const token = await ctx.signIn();
    const { bookId, second, sheet, elsewhere } = await bookWithChapters(token);
    const chapters = [{ chapterId: second, version: 5 }, { chapterId: sheet, version: 4 }, { chapterId: elsewhere, version: 2 }];
    const answer = await ctx.api('POST', 'book/export', { token, body: { bookId, format: 'pdf', chapters } });
    assert.equal(answer.status, 200);
    assert.equal(answer.headers.get('content-type'), 'application/pdf');
    assert.equal(answer.text, 'Stand-in pdf export of "Les Marées"\nDeux (5)');
  });

  it('refuses an unknown book, format or chapter list, and an unknown token', async () => {
    const token = await ctx.signIn();
    const { bookId, second } = await bookWithChapters(token);
    const chapters = [{ chapterId: second, version: 5 }];
    const cases = [
      [{ bookId: 'nope', format: 'pdf', chapters }, 404, 'Livre introuvable.'],
      [{ bookId, format: 'PDF', chapters }, 400, 'Format non supporté.'],
      [{ bookId, format: 'epub', chapters: [] }, 400, 'Chapitres requis.'],
      [{ bookId, format: 'epub', chapters: [{ chapterId: second, version: '5' }] }, 400, 'Chapitres requis.'],
    ];
    for (const [body, status, message] of cases) {
      const answer = await ctx.api('POST', 'book/export', { token, body });
      assert.deepEqual([answer.status, answer.body.message], [status, message], JSON.stringify(body));
    }
    assert.equal((await ctx.api('POST', 'book/export', { token: 'forged', body: { bookId, format: 'pdf', chapters } })).status, 401);
  });
});
