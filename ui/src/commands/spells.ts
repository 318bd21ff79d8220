// Typed operations of the book spell and spell tag commands.
import { invokeCommand } from './invokeCommand';
import type { SpellData } from './records/spells';

export const getSpellList = (bookId: string) => invokeCommand('get_spell_list', { data: { bookId } });
export const getSpellDetail = (spellId: string) => invokeCommand('get_spell_detail', { data: { spellId } });
export const createSpell = (bookId: string, spell: SpellData) =>
  invokeCommand('create_spell', { data: { bookId, spell } });
export const updateSpell = (spellId: string, spell: SpellData) =>
  invokeCommand('update_spell', { data: { spellId, spell } });
export const deleteSpell = (spellId: string, bookId: string, deletedAt: number) =>
  invokeCommand('delete_spell', { data: { spellId, bookId, deletedAt } });
export const createSpellTag = (bookId: string, name: string, color?: string | null, id?: string | null) =>
  invokeCommand('create_spell_tag', { data: { bookId, name, color, id } });
export const updateSpellTag = (tagId: string, name: string, color?: string | null) =>
  invokeCommand('update_spell_tag', { data: { tagId, name, color } });
export const deleteSpellTag = (tagId: string, bookId: string, deletedAt: number) =>
  invokeCommand('delete_spell_tag', { data: { tagId, bookId, deletedAt } });
