// The story page of the book settings: the book's chapters, the five acts
// (summaries and links of acts 1, 4, 5; incidents; plot points) and the
// issues. Additions and removals are written at once; texts, titles and
// order wait for the modal's save button (handleSave).
import { ArrowDown, ArrowUp, Bookmark, Flag, Flame, Minus, Plus, Puzzle, Scale, TriangleAlert, Trophy } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { ApiError } from '../api';
import { useBook } from '../book/BookContext';
import type { ActChapter, ActProps, BookStory, IncidentProps, PlotPointProps } from '../commands/records/story';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { useTranslations } from '../i18n/useTranslations';
import { useSession } from '../session/SessionContext';
import { AddRow, Card, DeleteButton, IconAction, inputClass, LinkList } from './StoryParts';
import { nowInSeconds, useStoryChannel, type StoryAction } from './storyChannel';
import { changeLinks, emptyPlan, keepLinksOfChapters, listedChapters, newLink, nextChapterOrder, type LinkPlace, type StoryPlan } from './storyPlan';

// The modal's save button calls what the page puts here.
export type SaveRef = { current: (() => Promise<void>) | null };

const actIcons = [Flag, Flame, Puzzle, Scale, Trophy];

export function StorySetting({ saveRef }: { saveRef?: SaveRef }) {
  const t = useTranslations();
  const ta = useTranslations('actComponent');
  const { successMessage, errorMessage } = useAlerts();
  const { book } = useBook();
  const { session } = useSession();
  const send = useStoryChannel();
  const bookId = book?.bookId ?? '';

  const [plan, setPlan] = useState<StoryPlan>(emptyPlan);
  const [pending, setPending] = useState<Set<string>>(new Set());
  const [chosen, setChosen] = useState<Record<string, string>>({});
  const [newOrder, setNewOrder] = useState(0);
  const [plotIncident, setPlotIncident] = useState('');
  const [confirmDelete, setConfirmDelete] = useState<string | null>(null);

  // Runs one action; its button is off until the answer comes, and a
  // second start of the same action meanwhile (a double click, the modal's
  // save pressed twice) sends nothing. Answers the value, or null after
  // showing the failure.
  const running = useRef(new Set<string>());
  const run = useCallback(
    async <T,>(key: string, action: StoryAction, errorKey: string | null, unknownKey: string): Promise<T | null> => {
      if (running.current.has(key)) return null;
      running.current.add(key);
      setPending((p) => new Set(p).add(key));
      try {
        const answer = await send<T>(action);
        if (answer === null || answer === undefined || answer === false || answer === '') {
          if (errorKey) errorMessage(t(errorKey));
          return null;
        }
        return answer;
      } catch (failure) {
        errorMessage(failure instanceof ApiError || failure instanceof Error ? failure.message : t(unknownKey));
        return null;
      } finally {
        running.current.delete(key);
        setPending((p) => {
          const next = new Set(p);
          next.delete(key);
          return next;
        });
      }
    },
    [send, errorMessage, t],
  );
  const busy = (key: string) => pending.has(key);

  useEffect(() => {
    let live = true;
    void run<BookStory>('load', { command: 'get_book_story', data: { bookId }, server: { method: 'GET', path: 'book/story', query: { bookid: bookId } } },
      null, 'story.errorUnknownFetch').then((story) => {
      if (live && story) setPlan({ acts: story.acts ?? [], mainChapters: (story.mainChapter ?? []) as unknown as StoryPlan["mainChapters"], issues: story.issues ?? [] });
    });
    return () => {
      live = false;
    };
    // loads again when the session's token changes
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [session.accessToken, bookId]);

  useEffect(() => setNewOrder(nextChapterOrder(plan.mainChapters)), [plan.mainChapters]);

  const setActs = (change: (acts: ActProps[]) => ActProps[]) => setPlan((p) => ({ ...p, acts: change(p.acts) }));
  const setChapters = (change: (chapters: StoryPlan['mainChapters']) => StoryPlan['mainChapters']) =>
    setPlan((p) => {
      const mainChapters = change(p.mainChapters);
      return { ...p, mainChapters, acts: keepLinksOfChapters(p.acts, mainChapters) };
    });

  const handleSave = useCallback(async () => {
    const body = { bookId, acts: plan.acts, mainChapters: plan.mainChapters, issues: plan.issues };
    const saved = await run<boolean>('save', { command: 'update_book_story', data: body, server: { method: 'POST', path: 'book/story', body }, queued: { data: body } },
      'story.errorSave', 'story.errorUnknownSave');
    if (saved) successMessage(t('story.successSave'));
  }, [bookId, plan, run, successMessage, t]);
  useEffect(() => {
    if (saveRef) saveRef.current = handleSave;
  }, [saveRef, handleSave]);

  // ---- chapters ----
  const addChapter = async (title: string) => {
    const body = { bookId, wordsCount: 0, chapterOrder: newOrder, title };
    const id = await run<string>('addChapter', { command: 'add_chapter', data: { bookId, title, chapterOrder: newOrder }, server: { method: 'POST', path: 'chapter/add', body }, queued: { data: body, idKey: 'chapterId' } },
      'mainChapter.errorAdd', 'mainChapter.errorUnknownAdd');
    if (!id) return false;
    setChapters((chapters) => [...chapters, { chapterId: id, title, chapterOrder: newOrder, summary: '', goal: '' }]);
    return true;
  };
  const deleteChapter = async (chapterId: string) => {
    setConfirmDelete(null);
    const removed = await run<boolean>(`chapter:${chapterId}`, { command: 'remove_chapter', data: { chapterId, bookId, deletedAt: nowInSeconds() }, server: { method: 'DELETE', path: 'chapter/remove', body: { bookId, chapterId } }, queued: { data: { bookId, chapterId, deletedAt: nowInSeconds() } } },
      'mainChapter.errorDelete', 'mainChapter.errorUnknownDelete');
    if (removed) setChapters((chapters) => chapters.filter((c) => c.chapterId !== chapterId));
  };
  const moveChapter = (chapterId: string, by: number) =>
    setChapters((chapters) => chapters.map((c) => (c.chapterId === chapterId ? { ...c, chapterOrder: Math.max(0, (c.chapterOrder ?? 0) + by) } : c)));

  // ---- links ----
  const selectorOf = (place: LinkPlace) => ('act' in place ? `act${place.act}` : 'incidentId' in place ? 'incidents' : 'plotPoints');
  const link = async (place: LinkPlace) => {
    const chapter = plan.mainChapters.find((c) => c.chapterId === (chosen[selectorOf(place)] ?? ''));
    if (!chapter) return errorMessage(ta('errorChapterNotFound'));
    const actId = 'act' in place ? place.act : 'incidentId' in place ? 2 : 3;
    const local: Record<string, unknown> = { chapterId: chapter.chapterId, actId, bookId };
    if ('plotPointId' in place) local.plotId = place.plotPointId;
    if ('incidentId' in place) local.incidentId = place.incidentId;
    const body = { bookId, chapterId: chapter.chapterId, actId, plotId: 'plotPointId' in place ? place.plotPointId : null, incidentId: 'incidentId' in place ? place.incidentId : null };
    const id = await run<string>(`link:${selectorOf(place)}`, { command: 'add_chapter_information', data: local, server: { method: 'POST', path: 'chapter/resume/add', body }, queued: { data: body, idKey: 'chapterInfoId' } },
      'actComponent.errorLinkChapter', 'actComponent.errorUnknownLinkChapter');
    if (id) setActs((acts) => changeLinks(acts, place, (links) => [...links, newLink(id, chapter, place)]));
  };
  // Only the link that was deleted leaves the page.
  const unlink = async (place: LinkPlace, target: ActChapter) => {
    const removed = await run<boolean>(`unlink:${target.chapterInfoId}`, { command: 'remove_chapter_information', data: { chapterInfoId: target.chapterInfoId, bookId, deletedAt: nowInSeconds() }, server: { method: 'DELETE', path: 'chapter/resume/remove', body: { chapterInfoId: target.chapterInfoId, bookId } }, queued: { data: { chapterInfoId: target.chapterInfoId, bookId, deletedAt: nowInSeconds() } } },
      'actComponent.errorUnlinkChapter', 'actComponent.errorUnknownUnlinkChapter');
    if (removed) setActs((acts) => changeLinks(acts, place, (links) => links.filter((l) => l.chapterInfoId !== target.chapterInfoId)));
  };
  const linkList = (place: LinkPlace, links: ActChapter[] | null | undefined) => (
    <LinkList links={links ?? []} chapters={plan.mainChapters} chosen={chosen[selectorOf(place)] ?? ''}
      onChoose={(id) => setChosen((c) => ({ ...c, [selectorOf(place)]: id }))} onLink={() => void link(place)}
      onUnlink={(l) => void unlink(place, l)} busy={busy(`link:${selectorOf(place)}`)} unlinking={(l) => busy(`unlink:${l.chapterInfoId}`)}
      onSummary={(l, summary) => setActs((acts) => changeLinks(acts, place, (all) => all.map((x) => (x.chapterId === l.chapterId ? { ...x, summary } : x))))} />
  );

  // ---- incidents, plot points, issues ----
  const incidents = plan.acts.find((a) => a.id === 2)?.incidents ?? [];
  const setIncidents = (change: (list: IncidentProps[]) => IncidentProps[]) => setActs((acts) => acts.map((a) => (a.id === 2 ? { ...a, incidents: change(a.incidents ?? []) } : a)));
  const setPlotPoints = (change: (list: PlotPointProps[]) => PlotPointProps[]) => setActs((acts) => acts.map((a) => (a.id === 3 ? { ...a, plotPoints: change(a.plotPoints ?? []) } : a)));
  const addIncident = async (name: string) => {
    const id = await run<string>('addIncident', { command: 'add_incident', data: { bookId, name }, server: { method: 'POST', path: 'book/incident/new', body: { bookId, name } }, queued: { data: { bookId, name }, idKey: 'incidentId' } },
      'actComponent.errorAddIncident', 'actComponent.errorUnknownAddIncident');
    if (!id) return false;
    setIncidents((list) => [...list, { incidentId: id, title: name, summary: '', chapters: [] }]);
    return true;
  };
  const removeIncident = async (incidentId: string) => {
    const removed = await run<boolean>(`incident:${incidentId}`, { command: 'remove_incident', data: { bookId, incidentId, deletedAt: nowInSeconds() }, server: { method: 'DELETE', path: 'book/incident/remove', body: { bookId, incidentId } }, queued: { data: { bookId, incidentId, deletedAt: nowInSeconds() } } },
      'actComponent.errorDeleteIncident', 'actComponent.errorUnknownDeleteIncident');
    if (removed) setIncidents((list) => list.filter((i) => i.incidentId !== incidentId));
  };
  const addPlotPoint = async (name: string) => {
    const body = { bookId, name, incidentId: plotIncident };
    const id = await run<string>('addPlotPoint', { command: 'add_plot_point', data: body, server: { method: 'POST', path: 'book/plot/new', body }, queued: { data: body, idKey: 'plotId' } },
      'actComponent.errorAddPlotPoint', 'actComponent.errorUnknownAddPlotPoint');
    if (!id) return false;
    setPlotPoints((list) => [...list, { plotPointId: id, title: name, summary: '', linkedIncidentId: plotIncident, chapters: [] }]);
    setPlotIncident('');
    return true;
  };
  const removePlotPoint = async (plotId: string) => {
    const removed = await run<boolean>(`plot:${plotId}`, { command: 'remove_plot_point', data: { plotId, bookId, deletedAt: nowInSeconds() }, server: { method: 'DELETE', path: 'book/plot/remove', body: { plotId, bookId } }, queued: { data: { plotId, bookId, deletedAt: nowInSeconds() } } },
      'actComponent.errorDeletePlotPoint', 'actComponent.errorUnknownDeletePlotPoint');
    if (removed) setPlotPoints((list) => list.filter((p) => p.plotPointId !== plotId));
  };
  const addIssue = async (name: string) => {
    if (name.trim() === '') {
      errorMessage(t('issues.errorEmptyName'));
      return false;
    }
    const id = await run<string>('addIssue', { command: 'add_issue', data: { bookId, name }, server: { method: 'POST', path: 'book/issue/add', body: { bookId, name } }, queued: { data: { bookId, name }, idKey: 'issueId' } },
      'issues.errorAdd', 'issues.errorUnknownAdd');
    if (!id) return false;
    setPlan((p) => ({ ...p, issues: [...p.issues, { id, name }] }));
    return true;
  };
  const removeIssue = async (issueId: string) => {
    if (!issueId) return errorMessage(t('issues.errorInvalidId'));
    const removed = await run<boolean>(`issue:${issueId}`, { command: 'remove_issue', data: { bookId, issueId, deletedAt: nowInSeconds() }, server: { method: 'DELETE', path: 'book/issue/remove', body: { bookId, issueId } }, queued: { data: { bookId, issueId, deletedAt: nowInSeconds() } } },
      'issues.errorDelete', 'issues.errorUnknownDelete');
    if (removed) setPlan((p) => ({ ...p, issues: p.issues.filter((i) => i.id !== issueId) }));
  };

  const listed = useMemo(() => listedChapters(plan.mainChapters), [plan.mainChapters]);

  const actBody = (act: ActProps): ReactNode => {
    if (act.id === 2) {
      return (
        <div className="flex flex-col gap-2">
          <h4 className="text-sm font-semibold">{ta('incidentsTitle')}</h4>
          {(act.incidents ?? []).length === 0 && <p className="text-sm text-muted">{ta('noIncidentAdded')}</p>}
          {(act.incidents ?? []).map((incident) => (
            <Element key={incident.incidentId} id={incident.incidentId} title={incident.title} onDelete={() => void removeIncident(incident.incidentId)} busy={busy(`incident:${incident.incidentId}`)}
              onTitle={(title) => setIncidents((list) => list.map((i) => (i.incidentId === incident.incidentId ? { ...i, title } : i)))}
              summary={incident.summary} onSummary={(summary) => setIncidents((list) => list.map((i) => (i.incidentId === incident.incidentId ? { ...i, summary } : i)))}>
              {linkList({ incidentId: incident.incidentId }, incident.chapters)}
            </Element>
          ))}
          <AddRow placeholder={ta('newIncidentPlaceholder')} label={ta('newIncidentPlaceholder')} busy={busy('addIncident')} onAdd={addIncident} />
        </div>
      );
    }
    if (act.id === 3) {
      return (
        <div className="flex flex-col gap-2">
          <h4 className="text-sm font-semibold">{ta('plotPointsTitle')}</h4>
          {(act.plotPoints ?? []).length === 0 && <p className="text-sm text-muted">{ta('noPlotPointAdded')}</p>}
          {(act.plotPoints ?? []).map((plot) => {
            const linked = incidents.find((i) => i.incidentId === plot.linkedIncidentId);
            return (
              <Element key={plot.plotPointId} id={plot.plotPointId} title={plot.title} subtitle={linked ? `${ta('linkedTo')}: ${linked.title}` : undefined}
                onDelete={() => void removePlotPoint(plot.plotPointId)} busy={busy(`plot:${plot.plotPointId}`)}
                onTitle={(title) => setPlotPoints((list) => list.map((p) => (p.plotPointId === plot.plotPointId ? { ...p, title } : p)))}
                summary={plot.summary} onSummary={(summary) => setPlotPoints((list) => list.map((p) => (p.plotPointId === plot.plotPointId ? { ...p, summary } : p)))}>
                {linkList({ plotPointId: plot.plotPointId }, plot.chapters)}
              </Element>
            );
          })}
          <AddRow placeholder={ta('newPlotPointPlaceholder')} label={ta('newPlotPointPlaceholder')} busy={busy('addPlotPoint')} onAdd={addPlotPoint} />
          <select className={inputClass} value={plotIncident} onChange={(e) => setPlotIncident(e.target.value)} aria-label={ta('incidentsTitle')}>
            {incidents.map((i) => (<option key={i.incidentId} value={i.incidentId}>{i.title}</option>))}
          </select>
        </div>
      );
    }
    return (
      <div className="flex flex-col gap-2">
        <label className="text-sm font-semibold" htmlFor={`act${act.id}-summary`}>{ta(`act${act.id}Summary`)}</label>
        <textarea id={`act${act.id}-summary`} className={inputClass} rows={3} placeholder={ta(`act${act.id}SummaryPlaceholder`)} value={act.summary ?? ''}
          onChange={(e) => setActs((acts) => acts.map((a) => (a.id === act.id ? { ...a, summary: e.target.value } : a)))} />
        {linkList({ act: act.id }, act.chapters)}
      </div>
    );
  };

  return (
    <div className="flex flex-col gap-4" data-page="story">
      <Card title={t('mainChapter.chapters')} icon={Bookmark}>
        {listed.length === 0 && <p className="text-sm text-muted">{t('mainChapter.noChapter')}</p>}
        {listed.map((chapter, index) => (
          <div key={chapter.chapterId} className="flex items-center gap-2" data-chapter={chapter.chapterId}>
            <span className="w-6 text-right text-sm text-muted">{chapter.chapterOrder ?? index}</span>
            <input className={inputClass} placeholder={t('mainChapter.chapterTitlePlaceholder')} value={chapter.title}
              onChange={(e) => setChapters((all) => all.map((c) => (c.chapterId === chapter.chapterId ? { ...c, title: e.target.value } : c)))} />
            <IconAction icon={ArrowUp} label="↑" disabled={(chapter.chapterOrder ?? 0) === 0} onClick={() => moveChapter(chapter.chapterId, -1)} />
            <IconAction icon={ArrowDown} label="↓" onClick={() => moveChapter(chapter.chapterId, 1)} />
            <DeleteButton label={t('mainChapter.deleteTitle')} disabled={busy(`chapter:${chapter.chapterId}`)} onClick={() => setConfirmDelete(chapter.chapterId)} />
          </div>
        ))}
        <div className="flex items-center gap-2">
          <IconAction icon={Minus} label="-" disabled={newOrder === 0} onClick={() => setNewOrder((o) => Math.max(0, o - 1))} />
          <span className="w-6 text-center text-sm">{newOrder}</span>
          <IconAction icon={Plus} label="+" onClick={() => setNewOrder((o) => o + 1)} />
          <div className="flex-1">
            <AddRow placeholder={t('mainChapter.newChapterPlaceholder')} label={t('mainChapter.newChapterPlaceholder')} busy={busy('addChapter')} onAdd={addChapter} />
          </div>
        </div>
      </Card>
      {plan.acts.map((act) => (
        <Card key={act.id} title={ta(`act${act.id}Title`)} icon={actIcons[act.id - 1] ?? Flag}>{actBody(act)}</Card>
      ))}
      <Card title={t('issues.title')} icon={TriangleAlert}>
        {plan.issues.length === 0 && <p className="text-sm text-muted">{t('issues.noIssue')}</p>}
        {plan.issues.map((issue) => (
          <div key={issue.id} className="flex items-center gap-2" data-issue={issue.id}>
            <input className={inputClass} placeholder={t('issues.issueNamePlaceholder')} value={issue.name}
              onChange={(e) => setPlan((p) => ({ ...p, issues: p.issues.map((i) => (i.id === issue.id ? { ...i, name: e.target.value } : i)) }))} />
            <DeleteButton label={t('issues.title')} disabled={busy(`issue:${issue.id}`)} onClick={() => void removeIssue(issue.id)} />
          </div>
        ))}
        <AddRow placeholder={t('issues.newIssuePlaceholder')} label={t('issues.newIssuePlaceholder')} busy={busy('addIssue')} onAdd={addIssue} />
      </Card>
      {confirmDelete && (
        <ConfirmDialog title={t('mainChapter.deleteTitle')} message={t('mainChapter.deleteMessage')} type="danger"
          onConfirm={() => void deleteChapter(confirmDelete)} onCancel={() => setConfirmDelete(null)} />
      )}
    </div>
  );
}

// An incident or a plot point: its title, summary and links open on the header.
function Element({ id, title, subtitle, summary, onTitle, onSummary, onDelete, busy, children }: {
  id: string; title: string; subtitle?: string; summary: string; onTitle: (t: string) => void; onSummary: (s: string) => void; onDelete: () => void; busy: boolean; children: ReactNode;
}) {
  const [open, setOpen] = useState(false);
  return (
    <div className="rounded-lg border border-secondary" data-element={id}>
      <div className="flex items-center gap-2 px-3 py-2">
        <button type="button" className="flex-1 text-left" onClick={() => setOpen((o) => !o)} aria-expanded={open}>
          <span className="block text-sm font-medium text-text-primary">{title}</span>
          {subtitle && <span className="block text-xs text-muted">{subtitle}</span>}
        </button>
        <DeleteButton label={title} disabled={busy} onClick={onDelete} />
      </div>
      {open && (
        <div className="flex flex-col gap-2 px-3 pb-3">
          <input className={inputClass} value={title} onChange={(e) => onTitle(e.target.value)} />
          <textarea className={inputClass} rows={2} value={summary} onChange={(e) => onSummary(e.target.value)} />
          {children}
        </div>
      )}
    </div>
  );
}
