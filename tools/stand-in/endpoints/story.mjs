// The story plan of server books: the plan as a whole (GET and POST
// `book/story`), and the additions and removals the story page makes at
// once. Plans are kept per book id in `store.stories`, plain, in the shape
// the interface reads, so scenarios can check what reached the server; the
// book's chapters are the chapter family's (`store.chapters`).
import { randomUUID } from 'node:crypto';

import { sendError, sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { isObjectBody, textField } from './fields.mjs';

function planOf(store, bookId) {
  let plan = store.stories.get(bookId);
  if (plan === undefined) {
    plan = { summaries: {}, incidents: [], plotPoints: [], issues: [], links: [] };
    store.stories.set(bookId, plan);
  }
  return plan;
}

function linkView(plan, link) {
  const chapter = plan.chapters.find((c) => c.chapterId === link.chapterId);
  return { ...link, title: chapter?.title ?? '', chapterOrder: chapter?.chapterOrder ?? 0 };
}

// The answer of GET book/story: the same shape as the local command's.
function storyAnswer(plan) {
  const links = plan.links.filter((l) => plan.chapters.some((c) => c.chapterId === l.chapterId)).map((l) => linkView(plan, l));
  const ofAct = (act) => links.filter((l) => l.actId === act && l.incidentId == null && l.plotPointId == null);
  const summary = (act) => plan.summaries[act] ?? '';
  return {
    acts: [
      { id: 1, summary: summary(1), incidents: null, plotPoints: null, chapters: ofAct(1) },
      {
        id: 2, summary: summary(2), plotPoints: null, chapters: null,
        incidents: plan.incidents.map((i) => ({ ...i, chapters: links.filter((l) => l.incidentId === i.incidentId) })),
      },
      {
        id: 3, summary: summary(3), incidents: null, chapters: null,
        plotPoints: plan.plotPoints.map((p) => ({ ...p, chapters: links.filter((l) => l.plotPointId === p.plotPointId) })),
      },
      { id: 4, summary: summary(4), incidents: null, plotPoints: null, chapters: ofAct(4) },
      { id: 5, summary: summary(5), incidents: null, plotPoints: null, chapters: ofAct(5) },
    ],
    issues: plan.issues.map((i) => ({ ...i })),
    mainChapter: [...plan.chapters].sort((a, b) => a.chapterOrder - b.chapterOrder).map(({ chapterId, title, chapterOrder }) => ({ chapterId, title, chapterOrder, chapterContent: null })),
  };
}

function storeLinkTexts(plan, links, matches) {
  for (const sent of Array.isArray(links) ? links : []) {
    for (const link of plan.links) {
      if (link.chapterId === sent?.chapterId && matches(link)) {
        link.summary = textField(sent, 'summary');
        link.goal = textField(sent, 'goal');
      }
    }
  }
}

// POST book/story: every text edited in place, as the local save stores it.
function saveStory(plan, body) {
  for (const act of Array.isArray(body.acts) ? body.acts : []) {
    if ([1, 4, 5].includes(act?.id)) {
      plan.summaries[act.id] = textField(act, 'summary');
      storeLinkTexts(plan, act.chapters, (l) => l.actId === act.id && l.incidentId == null && l.plotPointId == null);
    } else if (act?.id === 2) {
      for (const sent of Array.isArray(act.incidents) ? act.incidents : []) {
        const incident = plan.incidents.find((i) => i.incidentId === sent?.incidentId);
        if (!incident) continue;
        incident.title = textField(sent, 'title');
        incident.summary = textField(sent, 'summary');
        storeLinkTexts(plan, sent.chapters, (l) => l.incidentId === incident.incidentId);
      }
    } else if (act != null) {
      for (const sent of Array.isArray(act.plotPoints) ? act.plotPoints : []) {
        const plotPoint = plan.plotPoints.find((p) => p.plotPointId === sent?.plotPointId);
        if (!plotPoint) continue;
        plotPoint.title = textField(sent, 'title');
        plotPoint.summary = textField(sent, 'summary');
        storeLinkTexts(plan, sent.chapters, (l) => l.plotPointId === plotPoint.plotPointId);
      }
    }
  }
  for (const sent of Array.isArray(body.mainChapters) ? body.mainChapters : []) {
    const chapter = plan.chapters.find((c) => c.chapterId === sent?.chapterId);
    if (!chapter) continue;
    chapter.title = textField(sent, 'title');
    if (Number.isInteger(sent.chapterOrder)) chapter.chapterOrder = sent.chapterOrder;
  }
  for (const sent of Array.isArray(body.issues) ? body.issues : []) {
    const issue = plan.issues.find((i) => i.id === sent?.id);
    if (issue) issue.name = textField(sent, 'name');
  }
}

function removeFrom(list, matches) {
  const before = list.length;
  for (let i = list.length - 1; i >= 0; i -= 1) if (matches(list[i])) list.splice(i, 1);
  return list.length < before;
}

export function register(router, { store }) {
  // Every route: a signed-in caller and a body or query naming the book.
  const route = (method, path, handle) => {
    router[method](path, (call, res) => {
      const user = signedInUser(store, call, res);
      if (!user) return;
      const body = isObjectBody(call.body) ? call.body : {};
      const bookId = method === 'get' ? call.query.get('bookid') ?? '' : textField(body, 'bookId');
      if (bookId === '') return sendError(res, call, 400, 'Livre introuvable.', 'Book not found.');
      const plan = planOf(store, bookId);
      plan.chapters = store.chapters.ofBook(user.id, bookId);
      handle(plan, body, res, call);
    });
  };
  const blankRefused = (res, call, name) =>
    name.trim() === '' ? (sendError(res, call, 400, 'Le nom est requis.', 'A name is required.'), true) : false;

  route('get', 'book/story', (plan, _body, res) => sendJson(res, 200, storyAnswer(plan)));
  route('post', 'book/story', (plan, body, res) => {
    saveStory(plan, body);
    sendJson(res, 200, true);
  });

  route('post', 'book/issue/add', (plan, body, res, call) => {
    const name = textField(body, 'name');
    if (blankRefused(res, call, name)) return;
    if (plan.issues.some((i) => i.name.trim().toLowerCase() === name.trim().toLowerCase())) {
      return sendError(res, call, 400, 'La problématique existe déjà.', 'This issue already exists.');
    }
    const issue = { id: randomUUID(), name };
    plan.issues.push(issue);
    sendJson(res, 200, issue.id);
  });
  route('delete', 'book/issue/remove', (plan, body, res) =>
    sendJson(res, 200, removeFrom(plan.issues, (i) => i.id === textField(body, 'issueId'))));

  route('post', 'book/incident/new', (plan, body, res, call) => {
    const title = textField(body, 'name');
    if (blankRefused(res, call, title)) return;
    const incident = { incidentId: randomUUID(), title, summary: '' };
    plan.incidents.push(incident);
    sendJson(res, 200, incident.incidentId);
  });
  route('delete', 'book/incident/remove', (plan, body, res) => {
    const id = textField(body, 'incidentId');
    const removed = removeFrom(plan.incidents, (i) => i.incidentId === id);
    if (removed) removeFrom(plan.links, (l) => l.incidentId === id);
    sendJson(res, 200, removed);
  });

  route('post', 'book/plot/new', (plan, body, res, call) => {
    const title = textField(body, 'name');
    if (blankRefused(res, call, title)) return;
    if (plan.plotPoints.some((p) => p.title.trim().toLowerCase() === title.trim().toLowerCase())) {
      return sendError(res, call, 400, "Ce point de l'intrigue existe déjà.", 'This plot point already exists.');
    }
    const plotPoint = { plotPointId: randomUUID(), title, summary: '', linkedIncidentId: textField(body, 'incidentId') };
    plan.plotPoints.push(plotPoint);
    sendJson(res, 200, plotPoint.plotPointId);
  });
  route('delete', 'book/plot/remove', (plan, body, res) => {
    const id = textField(body, 'plotId');
    const removed = removeFrom(plan.plotPoints, (p) => p.plotPointId === id);
    if (removed) removeFrom(plan.links, (l) => l.plotPointId === id);
    sendJson(res, 200, removed);
  });

  route('post', 'chapter/resume/add', (plan, body, res, call) => {
    const link = {
      chapterInfoId: randomUUID(),
      chapterId: textField(body, 'chapterId'),
      actId: Number.isInteger(body.actId) ? body.actId : 0,
      incidentId: typeof body.incidentId === 'string' ? body.incidentId : null,
      plotPointId: typeof body.plotId === 'string' ? body.plotId : null,
      summary: '',
      goal: '',
    };
    const taken = plan.links.some((l) => l.chapterId === link.chapterId && l.actId === link.actId &&
      l.incidentId === link.incidentId && l.plotPointId === link.plotPointId);
    if (taken) return sendError(res, call, 400, 'Le chapitre est déjà lié.', 'Chapter is already linked.');
    plan.links.push(link);
    sendJson(res, 200, link.chapterInfoId);
  });
  route('delete', 'chapter/resume/remove', (plan, body, res) =>
    sendJson(res, 200, removeFrom(plan.links, (l) => l.chapterInfoId === textField(body, 'chapterInfoId'))));
}
