// The synchronisation summaries the service answers, built from the record
// sets it keeps: every record by id and last update, with its display
// name, parents over children, as the program's own summaries are.

const stamp = (row, id) => ({ id: row[id], lastUpdate: row.last_update });
const named = (row, id, name) => ({ id: row[id], name: row[name] ?? '', lastUpdate: row.last_update });
const childrenOf = (rows, column, parentId) => rows.filter((row) => row[column] === parentId);
const single = (rows) => (rows.length > 0 ? { lastUpdate: rows[0].last_update } : null);

export function bookSummaryOf(set) {
  const book = set.velkBooks[0];
  const tools = set.bookTools[0];
  return {
    id: book.book_id,
    title: book.title ?? '',
    subTitle: book.sub_title || null,
    lastUpdate: book.last_update,
    chapters: set.chapters.map((chapter) => {
      const info = childrenOf(set.chapterInfos, 'chapter_id', chapter.chapter_id)[0];
      return {
        ...named(chapter, 'chapter_id', 'title'),
        contents: childrenOf(set.chapterContents, 'chapter_id', chapter.chapter_id).map((row) => stamp(row, 'content_id')),
        info: info ? stamp(info, 'chapter_info_id') : null,
      };
    }),
    characters: set.characters.map((character) => ({
      ...named(character, 'character_id', 'first_name'),
      attributes: childrenOf(set.characterAttributes, 'character_id', character.character_id).map((row) => named(row, 'attr_id', 'attribute_name')),
    })),
    locations: set.locations.map((location) => ({
      ...named(location, 'loc_id', 'loc_name'),
      elements: childrenOf(set.locationElements, 'location', location.loc_id).map((element) => ({
        ...named(element, 'element_id', 'element_name'),
        subElements: childrenOf(set.locationSubElements, 'element_id', element.element_id).map((row) => named(row, 'sub_element_id', 'sub_elem_name')),
      })),
    })),
    worlds: set.worlds.map((world) => ({
      ...named(world, 'world_id', 'name'),
      elements: childrenOf(set.worldElements, 'world_id', world.world_id).map((row) => named(row, 'element_id', 'name')),
    })),
    incidents: set.incidents.map((row) => named(row, 'incident_id', 'title')),
    plotPoints: set.plotPoints.map((row) => named(row, 'plot_point_id', 'title')),
    issues: set.issues.map((row) => named(row, 'issue_id', 'name')),
    actSummaries: set.actSummaries.map((row) => stamp(row, 'act_sum_id')),
    guideLine: single(set.guideLine),
    aiGuideLine: single(set.aiGuideLine),
    bookTools: tools
      ? {
          lastUpdate: tools.last_update,
          charactersEnabled: tools.characters_enabled === 1,
          worldsEnabled: tools.worlds_enabled === 1,
          locationsEnabled: tools.locations_enabled === 1,
          spellsEnabled: tools.spells_enabled === 1,
          notesEnabled: tools.notes_enabled === 1,
        }
      : null,
    spells: set.spells.map((row) => named(row, 'spell_id', 'name')),
    spellTags: set.spellTags.map((row) => named(row, 'tag_id', 'name')),
    notes: set.notes.map((row) => stamp(row, 'note_id')),
    noteTags: set.noteTags.map((row) => stamp(row, 'tag_id')),
  };
}

export function seriesSummaryOf(set) {
  const series = set.series[0];
  const cased = (row, id, name) => ({ id: row[id], name: row[name] ?? '', lastUpdate: row.lastUpdate });
  return {
    id: series.seriesId,
    name: series.name ?? '',
    description: series.description || null,
    lastUpdate: series.lastUpdate,
    books: set.seriesBooks.map(({ bookId, bookOrder, lastUpdate }) => ({ bookId, order: bookOrder, lastUpdate })),
    characters: set.seriesCharacters.map((character) => ({
      ...cased(character, 'characterId', 'firstName'),
      attributes: childrenOf(set.seriesCharacterAttributes, 'characterId', character.characterId).map((row) => cased(row, 'attrId', 'attributeName')),
    })),
    worlds: set.seriesWorlds.map((world) => ({
      ...cased(world, 'worldId', 'name'),
      elements: childrenOf(set.seriesWorldElements, 'worldId', world.worldId).map((row) => cased(row, 'elementId', 'name')),
    })),
    locations: set.seriesLocations.map((location) => ({
      ...cased(location, 'locId', 'locName'),
      elements: childrenOf(set.seriesLocationElements, 'locationId', location.locId).map((element) => ({
        ...cased(element, 'elementId', 'elementName'),
        subElements: childrenOf(set.seriesLocationSubElements, 'elementId', element.elementId).map((row) => cased(row, 'subElementId', 'subElemName')),
      })),
    })),
    spells: set.seriesSpells.map((row) => cased(row, 'spellId', 'name')),
    spellTags: set.seriesSpellTags.map((row) => cased(row, 'tagId', 'name')),
    notes: [],
    noteTags: [],
  };
}
