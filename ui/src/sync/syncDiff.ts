// What one side of a synchronisation holds newer than the other, or the
// other lacks, from the two summaries of a book or a series: the comparison
// record that asks for exactly those records, or null when there is none.
import type { BookSyncCompare } from '../commands/records/exchange';
import type { SyncedBookFull, SyncedSeries } from '../commands/records/sync';

// The comparison record of a series. Besides the records of the series'
// lists it names the series row itself (its time, name and description),
// so that a rename alone is synchronised too: the whole-series set carries
// that row. The series' notes and note tags are left out: no set carries
// them, so a pass could never bring the two sides level on them and the
// series would be sent again after every refresh.
export interface SeriesSyncCompare {
  id: string;
  books: string[];
  characters: string[];
  characterAttributes: string[];
  worlds: string[];
  worldElements: string[];
  locations: string[];
  locationElements: string[];
  locationSubElements: string[];
  spells: string[];
  spellTags: string[];
  series: boolean;
}

type Stamped = { lastUpdate: number };
type Item = Stamped & { id: string; [key: string]: unknown };

const newer = (source: Stamped, target: Stamped) => source.lastUpdate > target.lastUpdate;
const childrenOf = (item: Item | undefined, key: string): Item[] => (Array.isArray(item?.[key]) ? (item[key] as Item[]) : []);
const byId = (items: readonly Item[], key = 'id') => new Map(items.map((item) => [item[key] as string, item]));
const idsOf = (items: readonly Item[]) => items.map((item) => item.id);

// Leaf records: each one missing from the target or newer is listed.
function missingOrNewer(source: readonly Item[], target: readonly Item[], key = 'id'): string[] {
  const there = byId(target, key);
  return source.filter((item) => {
    const counterpart = there.get(item[key] as string);
    return !counterpart || newer(item, counterpart);
  }).map((item) => item[key] as string);
}

// A parent with one level of children: missing lists it with all its
// children, newer lists it alone, otherwise each missing or newer child.
function parentsWithChildren(source: readonly Item[], target: readonly Item[], childKey: string) {
  const parents: string[] = [];
  const children: string[] = [];
  const there = byId(target);
  for (const item of source) {
    const counterpart = there.get(item.id);
    if (!counterpart) {
      parents.push(item.id);
      children.push(...idsOf(childrenOf(item, childKey)));
    } else if (newer(item, counterpart)) {
      parents.push(item.id);
    } else {
      children.push(...missingOrNewer(childrenOf(item, childKey), childrenOf(counterpart, childKey)));
    }
  }
  return { parents, children };
}

// Locations have two levels below them; each element is treated as a
// parent with its sub-elements.
function locationsDiff(source: readonly Item[], target: readonly Item[]) {
  const locations: string[] = [];
  const elements: string[] = [];
  const subElements: string[] = [];
  const there = byId(target);
  for (const location of source) {
    const counterpart = there.get(location.id);
    if (!counterpart) {
      locations.push(location.id);
      for (const element of childrenOf(location, 'elements')) {
        elements.push(element.id);
        subElements.push(...idsOf(childrenOf(element, 'subElements')));
      }
    } else if (newer(location, counterpart)) {
      locations.push(location.id);
    } else {
      const below = parentsWithChildren(childrenOf(location, 'elements'), childrenOf(counterpart, 'elements'), 'subElements');
      elements.push(...below.parents);
      subElements.push(...below.children);
    }
  }
  return { locations, elements, subElements };
}

// A singleton record (guideline, AI guideline, tool switches).
const singletonNewer = (source: Stamped | null, target: Stamped | null) => source !== null && (target === null || newer(source, target));

const listOf = (value: unknown): Item[] => (Array.isArray(value) ? (value as Item[]) : []);

export function diffSyncedBook(source: SyncedBookFull, target: SyncedBookFull): BookSyncCompare | null {
  const chapterContents: string[] = [];
  const chapterInfos: string[] = [];
  const chapters: string[] = [];
  const targetChapters = byId(listOf(target.chapters));
  for (const chapter of listOf(source.chapters)) {
    const counterpart = targetChapters.get(chapter.id);
    const info = (chapter.info as Item | null | undefined) ?? null;
    if (!counterpart) {
      chapters.push(chapter.id);
      chapterContents.push(...idsOf(childrenOf(chapter, 'contents')));
      if (info) chapterInfos.push(info.id);
    } else if (newer(chapter, counterpart)) {
      chapters.push(chapter.id);
    } else {
      chapterContents.push(...missingOrNewer(childrenOf(chapter, 'contents'), childrenOf(counterpart, 'contents')));
      if (info && singletonNewer(info, (counterpart.info as Item | null | undefined) ?? null)) chapterInfos.push(info.id);
    }
  }
  const characters = parentsWithChildren(listOf(source.characters), listOf(target.characters), 'attributes');
  const locations = locationsDiff(listOf(source.locations), listOf(target.locations));
  const worlds = parentsWithChildren(listOf(source.worlds), listOf(target.worlds), 'elements');
  const leaves = (key: 'incidents' | 'plotPoints' | 'issues' | 'actSummaries' | 'spells' | 'spellTags' | 'notes' | 'noteTags') =>
    missingOrNewer(listOf(source[key]), listOf(target[key]));

  const compare: BookSyncCompare = {
    id: source.id,
    chapters,
    chapterContents,
    chapterInfos,
    characters: characters.parents,
    characterAttributes: characters.children,
    locations: locations.locations,
    locationElements: locations.elements,
    locationSubElements: locations.subElements,
    worlds: worlds.parents,
    worldElements: worlds.children,
    incidents: leaves('incidents'),
    plotPoints: leaves('plotPoints'),
    issues: leaves('issues'),
    actSummaries: leaves('actSummaries'),
    guideLine: singletonNewer(source.guideLine ?? null, target.guideLine ?? null),
    aiGuideLine: singletonNewer(source.aiGuideLine ?? null, target.aiGuideLine ?? null),
    bookTools: singletonNewer(source.bookTools ?? null, target.bookTools ?? null),
    spells: leaves('spells'),
    spellTags: leaves('spellTags'),
    notes: leaves('notes'),
    noteTags: leaves('noteTags'),
  };
  return isEmptyCompare(compare) ? null : compare;
}

export function diffSyncedSeries(source: SyncedSeries, target: SyncedSeries): SeriesSyncCompare | null {
  const characters = parentsWithChildren(listOf(source.characters), listOf(target.characters), 'attributes');
  const worlds = parentsWithChildren(listOf(source.worlds), listOf(target.worlds), 'elements');
  const locations = locationsDiff(listOf(source.locations), listOf(target.locations));
  const compare: SeriesSyncCompare = {
    id: source.id,
    books: missingOrNewer(listOf(source.books), listOf(target.books), 'bookId'),
    characters: characters.parents,
    characterAttributes: characters.children,
    worlds: worlds.parents,
    worldElements: worlds.children,
    locations: locations.locations,
    locationElements: locations.elements,
    locationSubElements: locations.subElements,
    spells: missingOrNewer(listOf(source.spells), listOf(target.spells)),
    spellTags: missingOrNewer(listOf(source.spellTags), listOf(target.spellTags)),
    // the row's time decides; a name or description that differs at the
    // same second names no side as newer
    series: newer(source, target),
  };
  return isEmptyCompare(compare) ? null : compare;
}

function isEmptyCompare(compare: object): boolean {
  return Object.entries(compare).every(([key, value]) => key === 'id' || value === false || (Array.isArray(value) && value.length === 0));
}

