// Where the character calls go. A book's go through its channel (the local
// back end for a local-only book or offline, the web service otherwise)
// and queue nothing for a local copy: synchronisation brings the changes
// there. A series' go to the web service, as do the list of a book's
// series characters and the export to the series.
import type { WebService } from '../api/webService';
import type { BookChannel } from '../book/bookChannel';
import type { CharacterAttribute, CharacterListResponse, CharacterPropsPost } from '../commands/records/characters';
import { sectionItemsOf, seriesValuesOf, type ScreenCharacter } from './characterModel';

export interface CharacterChannel {
  // Book: the answer with its switch; series: a list of series characters.
  list(entityId: string): Promise<CharacterListResponse | Record<string, unknown>[]>;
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
const newRecordOf = (character: ScreenCharacter) => {
  const { id: _none, ...record } = bookRecordOf(character);
  return record as CharacterPropsPost;
};

// Deletion times travel in Unix seconds.
const nowInSeconds = () => Math.floor(Date.now() / 1000);
const nothingQueued = () => null;

// `bookId` is the open book's, for the local deletions' tombstones.
export function bookCharacterChannel(channel: BookChannel, bookId: string): CharacterChannel {
  const write = async (request: Parameters<BookChannel['writeOrThrow']>[0]) =>
    (await channel.writeOrThrow({ ...request, queued: nothingQueued })).answer;
  return {
    list: (entityId) =>
      channel.readOrThrow({
        command: 'get_character_list',
        args: { data: { bookId: entityId } },
        server: { method: 'GET', path: 'character/list', query: { bookid: entityId } },
      }),
    create: (entityId, character) => {
      const record = newRecordOf(character);
      return write({
        command: 'create_character',
        data: { character: record, bookId: entityId },
        server: { method: 'POST', path: 'character/add', body: { bookId: entityId, character: record } },
      });
    },
    update: (character) => {
      const record = bookRecordOf(character);
      return write({
        command: 'update_character',
        data: { character: record },
        server: { method: 'POST', path: 'character/update', body: { character: record } },
      });
    },
    remove: (characterId) =>
      write({
        command: 'delete_character',
        data: { characterId, bookId, deletedAt: nowInSeconds() },
        server: { method: 'DELETE', path: 'character/delete', body: { characterId } },
      }),
    addAttribute: (characterId, type, name) =>
      write({
        command: 'add_character_attribute',
        data: { characterId, type, name },
        server: { method: 'POST', path: 'character/attribute/add', body: { characterId, type, name } },
      }),
    removeAttribute: (attributeId) =>
      write({
        command: 'delete_character_attribute',
        data: { attributeId, bookId, deletedAt: nowInSeconds() },
        server: { method: 'DELETE', path: 'character/attribute/delete', body: { attributeId } },
      }),
    attributes: (characterId) =>
      channel.readOrThrow({
        command: 'get_character_attributes',
        args: { data: { characterId } },
        server: { method: 'GET', path: 'character/attribute', query: { characterId } },
      }),
  };
}

export function seriesCharacterChannel(web: WebService): CharacterChannel {
  return {
    list: (entityId) => listSeriesCharacters(web, entityId),
    // The items typed before the first save go with the creation.
    create: (entityId, character) =>
      web.post('series/character/add', { seriesId: entityId, character: { ...seriesValuesOf(character), ...sectionItemsOf(character) } }),
    update: (character) =>
      web.patch('series/character/update', { characterId: character.id, character: { id: character.id, ...seriesValuesOf(character) } }),
    remove: (characterId) => web.delete('series/character/delete', { characterId }),
    addAttribute: (characterId, type, name) => web.post('series/character/attribute/add', { characterId, type, name }),
    removeAttribute: (attributeId) => web.delete('series/character/attribute/delete', { attributeId }),
    // A series character's items by section, the same groups as a book's.
    attributes: (characterId) => web.get('series/character/attribute', { characterId }) as Promise<CharacterAttribute[]>,
  };
}

export const listSeriesCharacters = (web: WebService, seriesId: string) =>
  web.get('series/character/list', { seriesid: seriesId }) as Promise<Record<string, unknown>[]>;

// Export: a series character made from the book character's values, then
// the book character linked to it. Always the web service.
export async function exportCharacterToSeries(
  web: WebService,
  character: ScreenCharacter,
  seriesId: string,
): Promise<{ seriesCharacterId: string; updated: unknown } | null> {
  const created = await web.post('series/character/add', { seriesId, character: seriesValuesOf(character) });
  if (!created || typeof created !== 'string') return null;
  const linked = { ...bookRecordOf(character), seriesCharacterId: created };
  const updated = await web.post('character/update', { character: linked });
  return { seriesCharacterId: created, updated };
}
