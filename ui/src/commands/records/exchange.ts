// The record sets exchanged with the server. The interface carries them
// between the back end and the web service without changing them, so each
// row stays an open record of its table's columns.

export type ExchangeRow = Record<string, unknown>;

export const completeBookLists = [
  'velkBooks', 'actSummaries', 'aiGuideLine', 'chapters', 'chapterContents', 'chapterInfos', 'characters',
  'characterAttributes', 'guideLine', 'incidents', 'issues', 'locations', 'plotPoints', 'worlds', 'worldElements',
  'locationElements', 'locationSubElements', 'bookTools', 'spells', 'spellTags', 'notes', 'noteTags',
] as const;
export type CompleteBook = Record<(typeof completeBookLists)[number], ExchangeRow[]>;

export const completeSeriesLists = [
  'series', 'seriesBooks', 'seriesCharacters', 'seriesCharacterAttributes', 'seriesWorlds', 'seriesWorldElements',
  'seriesLocations', 'seriesLocationElements', 'seriesLocationSubElements', 'seriesSpells', 'seriesSpellTags',
] as const;
export type CompleteSeries = Record<(typeof completeSeriesLists)[number], ExchangeRow[]>;

export const bookSyncCompareLists = [
  'chapters', 'chapterContents', 'chapterInfos', 'characters', 'characterAttributes', 'locations',
  'locationElements', 'locationSubElements', 'worlds', 'worldElements', 'incidents', 'plotPoints', 'issues',
  'actSummaries', 'spells', 'spellTags', 'notes', 'noteTags',
] as const;
export type BookSyncCompare = { id: string; guideLine: boolean; aiGuideLine: boolean; bookTools: boolean } & Record<
  (typeof bookSyncCompareLists)[number],
  string[]
>;
