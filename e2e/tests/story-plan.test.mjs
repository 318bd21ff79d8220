// The story page of the book settings: a five-act plan built on the page
// (chapters, summaries, incidents, plot points, issues, linked chapters),
// saved and read back, on a local book through the program's commands and
// on a server book through the stand-in; a renamed issue stored locally; an
// edit of a book kept on both sides reaching the stand-in and the local copy.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { card, libraryShown, libraryUser, localBooks, noticeAfter, openMain, picture } from '../support/library.mjs';
import { eventually, tracePage } from '../support/page-trace.mjs';

const run = useProgram();

const fr = {
  settings: 'Paramètres du livre',
  page: 'Histoire',
  heading: "Plan de l'histoire",
  save: 'Enregistrer',
  saved: 'Histoire sauvegardée avec succès.',
  chapters: 'Chapitres',
  newChapter: 'Nouveau chapitre',
  acts: ['Acte 1: Introduction', 'Acte 2: Éléments déclencheurs', 'Acte 3: Péripéties', 'Acte 4: Dénouement', 'Acte 5: Conclusion'],
  actSummary: (act) => `Résumé de l'acte ${act}`,
  selectChapter: 'Sélectionner un chapitre...',
  linkSummary: 'Résumé du chapitre pour cet acte',
  newIncident: 'Nouveau élément déclencheur',
  newPlotPoint: "Nouveau point d'intrigue",
  incidentSelector: 'Incidents (Éléments déclencheurs)',
  issues: 'Problématiques',
  newIssue: 'Nouvelle problématique',
};

const en = {
  ...fr,
  settings: 'Book settings',
  page: 'Story',
  heading: 'Story plan',
  chapters: 'Chapters',
  acts: ['Act 1: Introduction', 'Act 2: Trigger Elements', 'Act 3: Plot Twists', 'Act 4: Resolution', 'Act 5: Conclusion'],
  issues: 'Issues',
  newIssue: 'New issue',
};

async function openStoryPage(page, title, texts = fr) {
  await libraryShown(page, texts === en ? 'en' : 'fr');
  await card(page, title).click();
  await page.waitForURL('**/book/*');
  return reopenStoryPage(page, texts);
}

// From the open book: the settings dialog on its story page, once loaded.
async function reopenStoryPage(page, texts = fr) {
  await page.getByRole('button', { name: texts.settings }).click();
  const dialog = page.getByRole('dialog', { name: texts.settings });
  await dialog.getByRole('button', { name: texts.page, exact: true }).click();
  await dialog.getByRole('heading', { name: texts.heading }).waitFor();
  await dialog.locator('[data-page="story"] section').nth(5).waitFor();
  return dialog;
}

const cardOf = (dialog, title) => dialog.locator(`section[data-card="${title}"]`);

async function openCard(dialog, title) {
  const section = cardOf(dialog, title);
  await section.locator(':scope > button').click();
  return section;
}

// An incident or a plot point of the page, by its title; its links open on its header.
const elementOf = (section, title) => section.locator('[data-element]', { has: section.page().getByText(title, { exact: true }) });

async function linkChapter(place, label, texts = fr) {
  const before = await place.locator('[data-link]').count();
  await place.getByRole('combobox', { name: texts.selectChapter }).selectOption({ label });
  await place.getByRole('button', { name: texts.chapters, exact: true }).click();
  await eventually(async () => (await place.locator('[data-link]').count()) === before + 1);
  return place.locator('[data-link]').last();
}

async function addNamed(section, placeholder, name) {
  await section.getByPlaceholder(placeholder, { exact: true }).fill(name);
  await section.getByRole('button', { name: placeholder, exact: true }).click();
}

// Builds the plan on the page: two chapters, every act, one incident, one
// plot point linked to it, an issue, and a linked chapter in each place.
async function buildPlan(dialog) {
  const chapters = await openCard(dialog, fr.chapters);
  for (const [index, title] of ['Ouverture', 'Milieu'].entries()) {
    await addNamed(chapters, fr.newChapter, title);
    await chapters.locator('[data-chapter]').nth(index).waitFor();
  }

  const act1 = await openCard(dialog, fr.acts[0]);
  await act1.getByLabel(fr.actSummary(1)).fill('Le village sous la neige.');
  const link1 = await linkChapter(act1, '0. Ouverture');
  await link1.getByPlaceholder(fr.linkSummary).fill('On arrive au village.');

  const act2 = await openCard(dialog, fr.acts[1]);
  // a double click adds one incident: the button is off while its call runs
  await act2.getByPlaceholder(fr.newIncident).fill('Le vol du sceau');
  await act2.getByRole('button', { name: fr.newIncident, exact: true }).dblclick();
  const incident = elementOf(act2, 'Le vol du sceau');
  await incident.waitFor();
  await incident.locator(':scope > div > button[aria-expanded]').click();
  await incident.locator('textarea').first().fill('Le sceau disparaît.');
  const link2 = await linkChapter(incident, '1. Milieu');
  await link2.getByPlaceholder(fr.linkSummary).fill('Le vol est découvert.');

  const act3 = await openCard(dialog, fr.acts[2]);
  await act3.getByRole('combobox', { name: fr.incidentSelector }).selectOption({ label: 'Le vol du sceau' });
  await addNamed(act3, fr.newPlotPoint, 'La trahison');
  const plot = elementOf(act3, 'La trahison');
  await plot.getByText('Lié à: Le vol du sceau').waitFor();
  await plot.locator(':scope > div > button[aria-expanded]').click();
  await plot.locator('textarea').first().fill('Le frère ment.');
  await linkChapter(plot, '0. Ouverture');

  const act4 = await openCard(dialog, fr.acts[3]);
  await act4.getByLabel(fr.actSummary(4)).fill('La vérité éclate.');
  await linkChapter(act4, '1. Milieu');
  const act5 = await openCard(dialog, fr.acts[4]);
  await act5.getByLabel(fr.actSummary(5)).fill('Le printemps revient.');

  const issues = await openCard(dialog, fr.issues);
  await addNamed(issues, fr.newIssue, 'Motif du frère');
  await issues.locator('[data-issue] input').waitFor();
}

async function save(page, dialog) {
  await noticeAfter(page, 'success', fr.saved, () => dialog.getByRole('button', { name: fr.save, exact: true }).click());
}

// The plan as the page shows it once every card and element is open.
async function shownPlan(dialog) {
  for (const title of [fr.chapters, ...fr.acts, fr.issues]) await openCard(dialog, title);
  for (const header of await dialog.locator('[data-element] > div > button[aria-expanded]').all()) await header.click();
  const values = (locator) => locator.evaluateAll((fields) => fields.map((field) => field.value));
  return {
    chapters: await values(cardOf(dialog, fr.chapters).locator('[data-chapter] input')),
    texts: await values(dialog.locator('[data-page="story"] textarea')),
    links: await dialog.locator('[data-link] > div > span').allInnerTexts(),
    issues: await values(cardOf(dialog, fr.issues).locator('[data-issue] input')),
    subtitle: await cardOf(dialog, fr.acts[2]).getByText('Lié à: Le vol du sceau').count(),
  };
}

const expectedShown = {
  chapters: ['Ouverture', 'Milieu'],
  texts: [
    'Le village sous la neige.', 'On arrive au village.',
    'Le sceau disparaît.', 'Le vol est découvert.',
    'Le frère ment.', '',
    'La vérité éclate.', '',
    'Le printemps revient.',
  ],
  links: ['Ouverture', 'Milieu', 'Ouverture', 'Milieu'],
  issues: ['Motif du frère'],
  subtitle: 1,
};

const assertShown = (shown) => assert.deepEqual(shown, expectedShown);

// The stored plan in the shape both roads answer, ids left out.
function planTexts(story) {
  const link = (l) => [l.title, l.actId, l.summary];
  const [act1, act2, act3, act4, act5] = story.acts;
  return {
    summaries: story.acts.map((act) => act.summary),
    act1: act1.chapters.map(link),
    incidents: act2.incidents.map((i) => [i.title, i.summary, i.chapters.map(link)]),
    plotPoints: act3.plotPoints.map((p) => [p.title, p.summary, p.linkedIncidentId === act2.incidents[0]?.incidentId, p.chapters.map(link)]),
    act4: act4.chapters.map(link),
    act5: act5.chapters.map(link),
    issues: story.issues.map((i) => i.name),
    chapters: story.mainChapter.map((c) => [c.title, c.chapterOrder]),
  };
}

const expectedPlan = {
  summaries: ['Le village sous la neige.', '', '', 'La vérité éclate.', 'Le printemps revient.'],
  act1: [['Ouverture', 1, 'On arrive au village.']],
  incidents: [['Le vol du sceau', 'Le sceau disparaît.', [['Milieu', 2, 'Le vol est découvert.']]]],
  plotPoints: [['La trahison', 'Le frère ment.', true, [['Ouverture', 3, '']]]],
  act4: [['Milieu', 4, '']],
  act5: [],
  issues: ['Motif du frère'],
  chapters: [['Ouverture', 0], ['Milieu', 1]],
};

async function closeAndReopen(page, dialog) {
  await dialog.getByRole('button', { name: 'Annuler' }).first().click();
  await dialog.waitFor({ state: 'detached' });
  return reopenStoryPage(page);
}

describe('story plan', () => {
  it('on a local book, builds the five acts, saves and reads them back, and stores a renamed issue', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Carnet local');
    const page = await openMain(run);
    const steps = tracePage(page, run.standIn.url);
    let dialog = await openStoryPage(page, 'Carnet local');
    await buildPlan(dialog);
    await save(page, dialog);

    assert.deepEqual(planTexts(await command(run.program, 'get_book_story', { data: { bookId } })), expectedPlan);
    assert.equal(steps.filter((step) => step === 'add_incident').length, 1, 'one incident for a double click');
    assert.deepEqual(await run.service.requests({ path: 'book/story' }), [], 'a local book never reaches the server');

    dialog = await closeAndReopen(page, dialog);
    assertShown(await shownPlan(dialog));

    // a renamed issue is stored by the local save
    await cardOf(dialog, fr.issues).locator('[data-issue] input').fill('Motif caché du frère');
    await save(page, dialog);
    const story = await command(run.program, 'get_book_story', { data: { bookId } });
    assert.deepEqual(story.issues.map((i) => i.name), ['Motif caché du frère']);

    // unlinking removes that one link; the chapter's other links stay
    const act1 = cardOf(dialog, fr.acts[0]);
    await act1.locator('[data-link]').getByRole('button', { name: 'Retirer' }).click();
    await act1.getByText('Aucun chapitre lié').waitFor();
    const after = planTexts(await command(run.program, 'get_book_story', { data: { bookId } }));
    assert.deepEqual([after.act1, after.plotPoints[0][3]], [[], [['Ouverture', 3, '']]]);
    const tombstones = await command(run.program, 'get_tombstones_since', { since: 0 });
    const unlinked = tombstones.filter((t) => t.table_name === 'book_chapter_infos');
    assert.equal(unlinked.length, 1);
    assert.equal(unlinked[0].book_id, bookId);
    assert.ok(Math.abs(unlinked[0].deleted_at - Date.now() / 1000) < 120, 'the deletion time is in seconds');
  });

  it('on a server book, builds the plan through the web service and reads it back from there', async () => {
    const user = await libraryUser(run);
    const [{ bookId }] = (await run.service.seedLibrary({ books: [{ title: 'Les Brumes' }] })).books;
    const page = await openMain(run);
    let dialog = await openStoryPage(page, 'Les Brumes');
    await buildPlan(dialog);
    await save(page, dialog);

    const [sent] = await run.service.requests({ path: 'book/story', method: 'POST' });
    assert.deepEqual(Object.keys(sent.body), ['bookId', 'acts', 'mainChapters', 'issues']);
    assert.equal(sent.body.bookId, bookId);
    const incidents = await run.service.requests({ path: 'book/incident/new' });
    assert.equal(incidents.length, 1, 'one incident for a double click');
    assert.equal(run.standIn.store.chapters.ofBook(user.id, bookId).length, 2);

    dialog = await closeAndReopen(page, dialog);
    assertShown(await shownPlan(dialog));
    const local = await command(run.program, 'get_book_story', { data: { bookId } });
    assert.deepEqual(planTexts(local).issues, [], 'a server book without a local copy writes nothing here');
  });

  it('sends an edit of a book kept on both sides to the stand-in, then to its local copy', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Copie');
    await run.service.seedLibrary({ books: [{ bookId, title: 'Copie' }] });
    const page = await openMain(run);
    const steps = tracePage(page, run.standIn.url);
    const dialog = await openStoryPage(page, 'Copie');

    const act2 = await openCard(dialog, fr.acts[1]);
    await addNamed(act2, fr.newIncident, 'Le naufrage');
    const incident = elementOf(act2, 'Le naufrage');
    await incident.locator(':scope > div > button[aria-expanded]').click();
    await incident.locator('textarea').first().fill('Le navire sombre.');
    const act5 = await openCard(dialog, fr.acts[4]);
    await act5.getByLabel(fr.actSummary(5)).fill('La côte est en vue.');
    const issues = await openCard(dialog, fr.issues);
    await addNamed(issues, fr.newIssue, 'Qui a percé la coque ?');
    await issues.locator('[data-issue] input').waitFor();
    await save(page, dialog);

    const onServer = run.standIn.store.stories.get(bookId);
    assert.deepEqual([onServer.incidents.map((i) => [i.title, i.summary]), onServer.summaries[5], onServer.issues.map((i) => i.name)],
      [[['Le naufrage', 'Le navire sombre.']], 'La côte est en vue.', ['Qui a percé la coque ?']]);

    // the local copy holds the same records under the server's ids
    await eventually(async () => {
      const story = await command(run.program, 'get_book_story', { data: { bookId } });
      return story.acts[1].incidents[0]?.summary === 'Le navire sombre.' && story.acts[4].summary === 'La côte est en vue.';
    });
    const local = await command(run.program, 'get_book_story', { data: { bookId } });
    assert.deepEqual(local.acts[1].incidents.map((i) => i.incidentId), onServer.incidents.map((i) => i.incidentId));
    assert.deepEqual(local.issues, onServer.issues);
    const order = steps.filter((step) => ['POST book/incident/new', 'add_incident', 'POST book/story', 'update_book_story'].includes(step));
    assert.deepEqual(order, ['POST book/incident/new', 'add_incident', 'POST book/story', 'update_book_story']);
  });

  it('shows a full plan in both languages', async () => {
    await libraryUser(run);
    const [bookId] = await localBooks(run, 'Carnet complet');
    const chapter = async (title, chapterOrder) => command(run.program, 'add_chapter', { data: { bookId, title, chapterOrder } });
    const first = await chapter('Ouverture', 1);
    const second = await chapter('Milieu', 2);
    const add = (name, data) => command(run.program, name, { data: { bookId, ...data } });
    const incidentId = await add('add_incident', { name: 'Le vol du sceau' });
    const plotId = await add('add_plot_point', { name: 'La trahison', incidentId });
    await add('add_issue', { name: 'Motif du frère' });
    await add('add_chapter_information', { chapterId: first, actId: 1 });
    await add('add_chapter_information', { chapterId: second, actId: 2, incidentId });
    await add('add_chapter_information', { chapterId: first, actId: 3, plotId });
    await add('add_chapter_information', { chapterId: second, actId: 4 });
    const story = await command(run.program, 'get_book_story', { data: { bookId } });
    story.acts[0].summary = 'Le village sous la neige.';
    story.acts[0].chapters[0].summary = 'On arrive au village.';
    story.acts[1].incidents[0].summary = 'Le sceau disparaît.';
    story.acts[2].plotPoints[0].summary = 'Le frère ment.';
    story.acts[3].summary = 'La vérité éclate.';
    story.acts[4].summary = 'Le printemps revient.';
    await command(run.program, 'update_book_story', { data: { bookId, acts: story.acts, mainChapters: story.mainChapter } });

    const page = await openMain(run);
    await page.setViewportSize({ width: 1280, height: 2600 });
    for (const [lang, texts] of [['fr', fr], ['en', en]]) {
      await run.context.addCookies([{ name: 'lang', value: lang, url: run.program.origin }]);
      await page.goto(run.program.url);
      const dialog = await openStoryPage(page, 'Carnet complet', texts);
      for (const title of [texts.chapters, ...texts.acts, texts.issues]) await openCard(dialog, title);
      for (const header of await dialog.locator('[data-element] > div > button[aria-expanded]').all()) await header.click();
      await dialog.locator('[data-link]').nth(3).waitFor();
      await picture(page, `story-plan-full-${lang}`);
      // the dialog scrolls: its end (act 5 and the issues) is a picture of its own
      await cardOf(dialog, texts.issues).locator('[data-issue]').scrollIntoViewIfNeeded();
      await picture(page, `story-plan-full-${lang}-end`);
    }
  });
});
