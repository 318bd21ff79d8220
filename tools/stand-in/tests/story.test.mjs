import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('story plan', () => {
  it('answers the five acts of a book and keeps what the page adds, saves and removes', async () => {
    const token = await ctx.signIn();
    const post = (path, body) => ctx.api('POST', path, { token, body: { bookId: 'b1', ...body } });
    const del = (path, body) => ctx.api('DELETE', path, { token, body: { bookId: 'b1', deletedAt: 1_700_000_000, ...body } });
    const story = async () => (await ctx.api('GET', 'book/story?bookid=b1', { token })).body;

    const empty = await story();
    assert.deepEqual(empty.acts.map((act) => [act.id, act.summary, act.chapters, act.incidents, act.plotPoints]), [
      [1, '', [], null, null], [2, '', null, [], null], [3, '', null, null, []], [4, '', [], null, null], [5, '', [], null, null],
    ]);
    assert.deepEqual([empty.issues, empty.mainChapter], [[], []]);

    const { body: chapterId } = await post('chapter/add', { chapterOrder: 1, title: 'Un', wordsCount: 0 });
    const { body: incidentId } = await post('book/incident/new', { name: 'Le vol' });
    const { body: plotId } = await post('book/plot/new', { name: 'Twist', incidentId });
    assert.equal((await post('book/plot/new', { name: ' twist ', incidentId: '' })).body.message, "Ce point de l'intrigue existe déjà.");
    const { body: issueId } = await post('book/issue/add', { name: 'Motif' });
    assert.equal((await post('book/issue/add', { name: 'MOTIF' })).status, 400);
    const { body: plain } = await post('chapter/resume/add', { chapterId, actId: 1, plotId: null, incidentId: null });
    await post('chapter/resume/add', { chapterId, actId: 2, plotId: null, incidentId });
    const twice = await ctx.api('POST', 'chapter/resume/add', { token, lang: 'en', body: { bookId: 'b1', chapterId, actId: 1, plotId: null, incidentId: null } });
    assert.deepEqual([twice.status, twice.body.message], [400, 'Chapter is already linked.']);

    const plan = await story();
    plan.acts[0].summary = 'Début';
    plan.acts[0].chapters[0].summary = 'On arrive';
    plan.acts[1].incidents[0].title = 'Le grand vol';
    const saved = await post('book/story', { acts: plan.acts, mainChapters: [{ chapterId, title: 'Premier', chapterOrder: 3 }], issues: [{ id: issueId, name: 'Motif clair' }] });
    assert.equal(saved.body, true);
    const after = await story();
    assert.deepEqual(
      [after.acts[0].summary, after.acts[0].chapters.map((l) => [l.title, l.summary]), after.acts[1].incidents[0].title, after.acts[1].incidents[0].chapters.length],
      ['Début', [['Premier', 'On arrive']], 'Le grand vol', 1],
    );
    assert.deepEqual([after.acts[2].plotPoints[0].linkedIncidentId, after.issues, after.mainChapter[0].chapterOrder], [incidentId, [{ id: issueId, name: 'Motif clair' }], 3]);

    assert.equal((await del('chapter/resume/remove', { chapterInfoId: plain })).body, true);
    assert.equal((await del('book/incident/remove', { incidentId })).body, true, 'its links go with it');
    assert.equal((await del('book/plot/remove', { plotId })).body, true);
    assert.equal((await del('book/issue/remove', { issueId })).body, true);
    assert.equal((await del('book/issue/remove', { issueId })).body, false);
    const cleared = await story();
    assert.deepEqual([cleared.acts[0].chapters, cleared.acts[1].incidents, cleared.acts[2].plotPoints, cleared.issues], [[], [], [], []]);
    assert.equal((await ctx.api('GET', 'book/story?bookid=b1')).status, 401);
  });
});
