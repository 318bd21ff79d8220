// The whole record sets of each account's books and series as the service
// keeps them for synchronisation: every row of a book's 22 lists and of a
// series' 11 lists, by id, as the program sent them, and the deletions it
// learnt of (tombstones) with the time they reached the service.

// Book lists: their key in a record set and the column that identifies a row.
export const BOOK_LISTS = [
  ['velkBooks', 'book_id'], ['actSummaries', 'act_sum_id'], ['aiGuideLine', 'book_id'], ['chapters', 'chapter_id'],
  ['chapterContents', 'content_id'], ['chapterInfos', 'chapter_info_id'], ['characters', 'character_id'],
  ['characterAttributes', 'attr_id'], ['guideLine', 'book_id'], ['incidents', 'incident_id'], ['issues', 'issue_id'],
  ['locations', 'loc_id'], ['plotPoints', 'plot_point_id'], ['worlds', 'world_id'], ['worldElements', 'element_id'],
  ['locationElements', 'element_id'], ['locationSubElements', 'sub_element_id'], ['bookTools', 'book_id'],
  ['spells', 'spell_id'], ['spellTags', 'tag_id'], ['notes', 'note_id'], ['noteTags', 'tag_id'],
];

export const SERIES_LISTS = [
  ['series', 'seriesId'], ['seriesBooks', 'bookId'], ['seriesCharacters', 'characterId'],
  ['seriesCharacterAttributes', 'attrId'], ['seriesWorlds', 'worldId'], ['seriesWorldElements', 'elementId'],
  ['seriesLocations', 'locId'], ['seriesLocationElements', 'elementId'], ['seriesLocationSubElements', 'subElementId'],
  ['seriesSpells', 'spellId'], ['seriesSpellTags', 'tagId'],
];

// The list of each table a tombstone may name.
const BOOK_TABLES = {
  book_chapters: 'chapters', book_chapter_infos: 'chapterInfos', book_issues: 'issues', book_incidents: 'incidents',
  book_plot_points: 'plotPoints', book_characters: 'characters', book_characters_attributes: 'characterAttributes',
  book_location: 'locations', location_element: 'locationElements', location_sub_element: 'locationSubElements',
  book_world_elements: 'worldElements', book_spells: 'spells', book_spell_tags: 'spellTags', notes: 'notes', note_tags: 'noteTags',
};
const SERIES_TABLES = {
  series_characters: 'seriesCharacters', series_characters_attributes: 'seriesCharacterAttributes',
  series_locations: 'seriesLocations', series_location_elements: 'seriesLocationElements',
  series_location_sub_elements: 'seriesLocationSubElements', series_world_elements: 'seriesWorldElements',
  series_spells: 'seriesSpells', series_spell_tags: 'seriesSpellTags',
};

// The children of a row: their list and the column naming the parent. A
// deletion takes them with it, as the program's foreign keys do.
const CHILDREN = {
  chapters: [['chapterContents', 'chapter_id'], ['chapterInfos', 'chapter_id']],
  characters: [['characterAttributes', 'character_id']],
  locations: [['locationElements', 'location']],
  locationElements: [['locationSubElements', 'element_id']],
  worlds: [['worldElements', 'world_id']],
  seriesCharacters: [['seriesCharacterAttributes', 'characterId']],
  seriesLocations: [['seriesLocationElements', 'locationId']],
  seriesLocationElements: [['seriesLocationSubElements', 'elementId']],
  seriesWorlds: [['seriesWorldElements', 'worldId']],
};

// Deletions of a series, its book links and its records are the series'
// kind; every other deletion is a book's.
const kindOfTable = (table) => (table === 'book_series' || table.startsWith('series_') ? 'series' : 'books');

const emptySet = (lists) => Object.fromEntries(lists.map(([key]) => [key, new Map()]));
const asRecordSet = (set, lists) => Object.fromEntries(lists.map(([key]) => [key, [...set[key].values()]]));

// Whether a value is a record set of these lists: an object whose every
// list, when given, is an array of objects carrying their id.
export function isRecordSet(value, lists) {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return false;
  return lists.every(([key, id]) => value[key] === undefined
    || (Array.isArray(value[key]) && value[key].every((row) => row !== null && typeof row === 'object' && typeof row[id] === 'string')));
}

function upsertRows(set, lists, received) {
  for (const [key, id] of lists) for (const row of received[key] ?? []) set[key].set(row[id], { ...row });
}

function removeWithChildren(set, listKey, entityId) {
  if (!set[listKey].delete(entityId)) return false;
  for (const [childKey, parentColumn] of CHILDREN[listKey] ?? []) {
    for (const [childId, row] of [...set[childKey]]) if (row[parentColumn] === entityId) removeWithChildren(set, childKey, childId);
  }
  return true;
}

export class RecordShelves {
  #shelves = new Map(); // user id -> { books, series, tombstones }

  #shelf(userId) {
    let shelf = this.#shelves.get(userId);
    if (!shelf) {
      shelf = { books: new Map(), series: new Map(), tombstones: new Map() };
      this.#shelves.set(userId, shelf);
    }
    return shelf;
  }

  // Every row of a received book set is stored under its id: a row sent
  // twice (a pass repeated after a lost answer) replaces itself.
  storeBook(userId, bookId, received) {
    const books = this.#shelf(userId).books;
    if (!books.has(bookId)) books.set(bookId, emptySet(BOOK_LISTS));
    upsertRows(books.get(bookId), BOOK_LISTS, received);
  }

  storeSeries(userId, seriesId, received) {
    const series = this.#shelf(userId).series;
    if (!series.has(seriesId)) series.set(seriesId, emptySet(SERIES_LISTS));
    upsertRows(series.get(seriesId), SERIES_LISTS, received);
  }

  hasBook(userId, bookId) {
    return this.#shelf(userId).books.has(bookId);
  }

  hasSeries(userId, seriesId) {
    return this.#shelf(userId).series.has(seriesId);
  }

  forgetBook(userId, bookId) {
    this.#shelf(userId).books.delete(bookId);
  }

  forgetSeries(userId, seriesId) {
    this.#shelf(userId).series.delete(seriesId);
  }

  // The whole record set, every list present; null for an unknown book.
  book(userId, bookId) {
    const set = this.#shelf(userId).books.get(bookId);
    return set ? asRecordSet(set, BOOK_LISTS) : null;
  }

  series(userId, seriesId) {
    const set = this.#shelf(userId).series.get(seriesId);
    return set ? asRecordSet(set, SERIES_LISTS) : null;
  }

  // The rows a comparison record names, in its order, with the book row
  // and the tool switches always (the program's applier needs the book's
  // id); the guidelines when their flags ask for them.
  bookRowsNamed(userId, compare) {
    const set = this.#shelf(userId).books.get(compare.id);
    const answer = Object.fromEntries(BOOK_LISTS.map(([key]) => [key, []]));
    if (!set) return answer;
    for (const [key] of BOOK_LISTS) {
      if (['velkBooks', 'bookTools'].includes(key) || (['guideLine', 'aiGuideLine'].includes(key) && compare[key] === true)) {
        answer[key] = [...set[key].values()];
      } else if (Array.isArray(compare[key])) {
        answer[key] = compare[key].map((id) => set[key].get(id)).filter(Boolean);
      }
    }
    return answer;
  }

  // The series row always; the rows of each listed kind by id.
  seriesRowsNamed(userId, compare) {
    const set = this.#shelf(userId).series.get(compare.id);
    const answer = Object.fromEntries(SERIES_LISTS.map(([key]) => [key, []]));
    if (!set) return answer;
    answer.series = [...set.series.values()];
    const kinds = {
      books: 'seriesBooks', characters: 'seriesCharacters', characterAttributes: 'seriesCharacterAttributes',
      worlds: 'seriesWorlds', worldElements: 'seriesWorldElements', locations: 'seriesLocations',
      locationElements: 'seriesLocationElements', locationSubElements: 'seriesLocationSubElements',
      spells: 'seriesSpells', spellTags: 'seriesSpellTags',
    };
    for (const [kind, key] of Object.entries(kinds)) {
      if (Array.isArray(compare[kind])) answer[key] = compare[kind].map((id) => set[key].get(id)).filter(Boolean);
    }
    return answer;
  }

  // Carries out one deletion the program reports and keeps its tombstone
  // (one per table and entity, the latest deletion time kept). Answers
  // what it removed: 'book', 'series', 'link' or 'record', or null.
  applyTombstone(userId, tombstone, receivedAt) {
    const shelf = this.#shelf(userId);
    const key = `${tombstone.table_name}\u0000${tombstone.entity_id}`;
    const known = shelf.tombstones.get(key);
    const deletedAt = Math.max(tombstone.deleted_at, known?.deleted_at ?? tombstone.deleted_at);
    shelf.tombstones.set(key, {
      table_name: tombstone.table_name,
      entity_id: tombstone.entity_id,
      book_id: tombstone.book_id ?? null,
      deleted_at: deletedAt,
      receivedAt,
    });
    return this.#remove(shelf, tombstone);
  }

  #remove(shelf, { table_name: table, entity_id: entityId }) {
    if (table === 'velk_books') return shelf.books.delete(entityId) ? 'book' : null;
    if (table === 'book_series') return shelf.series.delete(entityId) ? 'series' : null;
    if (table === 'series_books') {
      const cut = entityId.indexOf('_');
      const set = shelf.series.get(entityId.slice(0, cut));
      return set?.seriesBooks.delete(entityId.slice(cut + 1)) ? 'link' : null;
    }
    const [listKey, sets] = table in BOOK_TABLES ? [BOOK_TABLES[table], shelf.books] : [SERIES_TABLES[table], shelf.series];
    if (listKey === undefined) return null;
    for (const set of sets.values()) if (removeWithChildren(set, listKey, entityId)) return 'record';
    return null;
  }

  // The tombstones of one kind ('books' or 'series') that reached the
  // service at or after `since` (seconds), in the form the program applies;
  // those of `except` (the caller's own, just sent) left out.
  tombstonesSince(userId, kind, since, except = []) {
    const sent = new Set(except.map((tombstone) => `${tombstone.table_name}\u0000${tombstone.entity_id}`));
    return [...this.#shelf(userId).tombstones.entries()]
      .filter(([key, tombstone]) => tombstone.receivedAt >= since && !sent.has(key) && kindOfTable(tombstone.table_name) === kind)
      .map(([, { receivedAt, ...tombstone }]) => tombstone);
  }

  // Everything kept for an account, for tests to compare.
  snapshot(userId) {
    const shelf = this.#shelf(userId);
    return {
      books: Object.fromEntries([...shelf.books].map(([id, set]) => [id, asRecordSet(set, BOOK_LISTS)])),
      series: Object.fromEntries([...shelf.series].map(([id, set]) => [id, asRecordSet(set, SERIES_LISTS)])),
      tombstones: [...shelf.tombstones.values()],
    };
  }
}
