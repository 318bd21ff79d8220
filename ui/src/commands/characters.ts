// Typed operations of the book character commands.
import { invokePlannedCommand } from './invokeCommand';
import type { CharacterAttribute, CharacterListResponse, CharacterPropsPost } from './records/characters';

export const getCharacterList = (bookId: string, enabled: boolean) =>
  invokePlannedCommand<CharacterListResponse>('get_character_list', { data: { bookId, enabled } });
export const getCharacterAttributes = (characterId: string) =>
  invokePlannedCommand<CharacterAttribute[]>('get_character_attributes', { data: { characterId } });
export const createCharacter = (character: CharacterPropsPost, bookId: string, id?: string | null) =>
  invokePlannedCommand<string>('create_character', { data: { character, bookId, id } });
export const addCharacterAttribute = (characterId: string, type: string, name: string, id?: string | null) =>
  invokePlannedCommand<string>('add_character_attribute', { data: { characterId, type, name, id } });
export const deleteCharacterAttribute = (attributeId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('delete_character_attribute', { data: { attributeId, bookId, deletedAt } });
export const updateCharacter = (character: CharacterPropsPost) =>
  invokePlannedCommand<boolean>('update_character', { data: { character } });
export const deleteCharacter = (characterId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('delete_character', { data: { characterId, bookId, deletedAt } });
