// Where the character calls go: the local back end (a local-only book, or
// offline), the web service for a server book, and the web service for a
// series. The list of a book's series characters and the export to the
// series always go to the web service.
import { apiDelete, apiGet, apiPatch, apiPost, type Lang } from '../api';
import * as local from '../commands/characters';
import type { CharacterAttribute, CharacterListResponse, CharacterPropsPost } from '../commands/records/characters';
import { sectionItemsOf, seriesValuesOf, type ScreenCharacter } from './characterModel';

export type ChannelKind = 'local' | 'server' | 'series';

export interface ChannelContext {
  kind: ChannelKind;
  token: string;
  lang: Lang;
  // The open book's id, for the local deletions' tombstones ("" when none).
  bookId: string;
}

export interface CharacterChannel {
  // Book: the answer with its switch; series: a list of series characters.
  list(entityId: string, enabled: boolean): Promise<CharacterListResponse | Record<string, unknown>[]>;
  create(entityId: string, character: ScreenCharacter): Promise<unknown>;
  update(character: ScreenCharacter): Promise<unknown>;
  remove(characterId: string): Promise<unknown>;
  addAttribute(characterId: string, type: string, name: string): Promise<unknown>;
  removeAttribute(attributeId: string): Promise<unknown>;
  attributes(characterId: string): Promise<CharacterAttribute[]>;
}

// The record sent to the book calls: the whole screen record, lists
// included, without the items' ids.
const bookRecordOf = (character: ScreenCharacter): CharacterPropsPost => ({ ...character, ...sectionItemsOf(character) });

// Deletion times travel in Unix seconds.
const nowInSeconds = () => Math.floor(Date.now() / 1000);

export function channelOf({ kind, token, lang, bookId }: ChannelContext): CharacterChannel {
  if (kind === 'local') {
    return {
      list: (entityId, enabled) => local.getCharacterList(entityId, enabled),
      create: (entityId, character) => {
        const { id: _none, ...record } = bookRecordOf(character);
        return local.createCharacter(record as CharacterPropsPost, entityId);
      },
      update: (character) => local.updateCharacter(bookRecordOf(character)),
      remove: (characterId) => local.deleteCharacter(characterId, bookId, nowInSeconds()),
      addAttribute: (characterId, type, name) => local.addCharacterAttribute(characterId, type, name),
      removeAttribute: (attributeId) => local.deleteCharacterAttribute(attributeId, bookId, nowInSeconds()),
      attributes: (characterId) => local.getCharacterAttributes(characterId),
    };
  }
  if (kind === 'server') {
    return {
      list: (entityId) => apiGet('character/list', token, lang, { bookid: entityId }) as Promise<CharacterListResponse>,
      create: (entityId, character) => {
        const { id: _none, ...record } = bookRecordOf(character);
        return apiPost('character/add', { bookId: entityId, character: record }, token, lang);
      },
      update: (character) => apiPost('character/update', { character: bookRecordOf(character) }, token, lang),
      remove: (characterId) => apiDelete('character/delete', { characterId }, token, lang),
      addAttribute: (characterId, type, name) => apiPost('character/attribute/add', { characterId, type, name }, token, lang),
      removeAttribute: (attributeId) => apiDelete('character/attribute/delete', { attributeId }, token, lang),
      attributes: (characterId) =>
        apiGet('character/attribute', token, lang, { characterId }) as Promise<CharacterAttribute[]>,
    };
  }
  return {
    list: (entityId) => listSeriesCharacters(entityId, token, lang),
    // The items typed before the first save go with the creation.
    create: (entityId, character) =>
      apiPost('series/character/add', { seriesId: entityId, character: { ...seriesValuesOf(character), ...sectionItemsOf(character) } }, token, lang),
    update: (character) =>
      apiPatch('series/character/update', { characterId: character.id, character: { id: character.id, ...seriesValuesOf(character) } }, token, lang),
    remove: (characterId) => apiDelete('series/character/delete', { characterId }, token, lang),
    addAttribute: (characterId, type, name) =>
      apiPost('series/character/attribute/add', { characterId, type, name }, token, lang),
    removeAttribute: (attributeId) => apiDelete('series/character/attribute/delete', { attributeId }, token, lang),
    // A series character's items by section, the same groups as a book's.
    attributes: (characterId) =>
      apiGet('series/character/attribute', token, lang, { characterId }) as Promise<CharacterAttribute[]>,
  };
}

export const listSeriesCharacters = (seriesId: string, token: string, lang: Lang) =>
  apiGet('series/character/list', token, lang, { seriesid: seriesId }) as Promise<Record<string, unknown>[]>;

// Export: a series character made from the book character's values, then
// the book character linked to it. Always the web service.
export async function exportCharacterToSeries(
  character: ScreenCharacter,
  seriesId: string,
  token: string,
  lang: Lang,
): Promise<{ seriesCharacterId: string; updated: unknown } | null> {
  const created = await apiPost('series/character/add', { seriesId, character: seriesValuesOf(character) }, token, lang);
  if (!created || typeof created !== 'string') return null;
  const linked = { ...bookRecordOf(character), seriesCharacterId: created };
  const updated = await apiPost('character/update', { character: linked }, token, lang);
  return { seriesCharacterId: created, updated };
}
