import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();
const doc = (text) => ({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text }] }] });

describe('chapters', () => {
  it('adds, lists, renumbers and removes the chapters of a book', async () => {
    const token = await ctx.signIn();
    const first = await ctx.api('POST', 'chapter/add', { token, body: { bookId: 'b1', chapterOrder: 1, title: 'Un' } });
    const sheet = await ctx.api('POST', 'chapter/add', { token, body: { bookId: 'b1', chapterOrder: -1, title: 'Livre' } });
    await ctx.api('POST', 'chapter/add', { token, body: { bookId: 'other', chapterOrder: 1, title: 'Ailleurs' } });
    assert.equal(typeof first.body, 'string');
    const updated = await ctx.api('POST', 'chapter/update', { token, body: { chapterId: first.body, chapterOrder: 4, title: 'Premier' } });
    assert.equal(updated.body, true);
    const listed = await ctx.api('GET', `book/chapters?id=b1`, { token });
    assert.deepEqual(listed.body.map((c) => [c.title, c.chapterOrder]).sort(), [['Livre', -1], ['Premier', 4]]);
    const noTime = await ctx.api('DELETE', 'chapter/remove', { token, body: { bookId: 'b1', chapterId: sheet.body } });
    assert.equal(noTime.status, 400);
    const removed = await ctx.api('DELETE', 'chapter/remove', { token, body: { bookId: 'b1', chapterId: sheet.body, deletedAt: 1_700_000_000 } });
    assert.equal(removed.body, true);
    assert.equal((await ctx.api('GET', `book/chapters?id=b1`, { token })).body.length, 1);
    assert.equal((await ctx.api('POST', 'chapter/add', { token, body: { bookId: 'b1', chapterOrder: 2, title: ' ' } })).status, 400);
    assert.equal((await ctx.api('GET', 'book/chapters?id=b1')).status, 401);
  });

  it('saves versions, answers the one below as the companion and the last opened chapter', async () => {
    const token = await ctx.signIn();
    const { body: id } = await ctx.api('POST', 'chapter/add', { token, body: { bookId: 'b1', chapterOrder: 1, title: 'Un' } });
    assert.equal((await ctx.api('GET', 'chapter/last-chapter?bookid=b1', { token })).body.chapterContent.version, 2);
    for (const version of [2, 3]) {
      const saved = await ctx.api('POST', 'chapter/content', { token, body: { chapterId: id, version, content: doc(`v${version}`), totalWordCount: 2, currentTime: 7 } });
      assert.equal(saved.body, true);
    }
    const whole = await ctx.api('GET', `chapter/whole?bookid=b1&id=${id}&version=3`, { token });
    assert.deepEqual(JSON.parse(whole.body.chapterContent.content), doc('v3'));
    const companion = await ctx.api('GET', `chapter/content/companion?bookid=b1&chapterid=${id}&version=3`, { token });
    assert.deepEqual([companion.body.version, JSON.parse(companion.body.content), companion.body.wordsCount], [2, doc('v2'), 2]);
    const none = await ctx.api('GET', `chapter/content/companion?bookid=b1&chapterid=${id}&version=5`, { token });
    assert.deepEqual(none.body, { version: 5, content: '', wordsCount: 0 });
    const last = await ctx.api('GET', 'chapter/last-chapter?bookid=b1', { token });
    assert.equal(last.body.chapterContent.version, 3);
    assert.equal(ctx.standIn.store.chapters.snapshot(ctx.standIn.store.userByEmail('ana@example.test').id)[0].versions[2].timeOnIt, 7);
    assert.equal((await ctx.api('POST', 'chapter/content', { token, body: { chapterId: id, version: 2.5, content: doc('x'), totalWordCount: 1 } })).status, 400);
    assert.equal((await ctx.api('GET', 'chapter/last-chapter?bookid=empty', { token })).body, null);
  });
});
