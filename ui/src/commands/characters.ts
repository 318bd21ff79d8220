// Typed operations of the book character commands.
import { invokeCommand } from './invokeCommand';
import type { CharacterPropsPost } from './records/characters';

export const getCharacterList = (bookId: string) => invokeCommand('get_character_list', { data: { bookId } });
export const getCharacterAttributes = (characterId: string) =>
  invokeCommand('get_character_attributes', { data: { characterId } });
export const createCharacter = (character: CharacterPropsPost, bookId: string, id?: string | null) =>
  invokeCommand('create_character', { data: { character, bookId, id } });
export const addCharacterAttribute = (characterId: string, type: string, name: string, id?: string | null) =>
  invokeCommand('add_character_attribute', { data: { characterId, type, name, id } });
export const deleteCharacterAttribute = (attributeId: string, bookId: string, deletedAt: number) =>
  invokeCommand('delete_character_attribute', { data: { attributeId, bookId, deletedAt } });
export const updateCharacter = (character: CharacterPropsPost) =>
  invokeCommand('update_character', { data: { character } });
export const deleteCharacter = (characterId: string, bookId: string, deletedAt: number) =>
  invokeCommand('delete_character', { data: { characterId, bookId, deletedAt } });
