// Typed operations of the book spell and spell tag commands.
import { invokePlannedCommand } from './invokeCommand';
import type { SpellData, SpellListResponse, SpellProps, SpellTagProps } from './records/spells';

export const getSpellList = (bookId: string, enabled: boolean) =>
  invokePlannedCommand<SpellListResponse>('get_spell_list', { data: { bookId, enabled } });
export const getSpellDetail = (spellId: string) => invokePlannedCommand<SpellProps>('get_spell_detail', { data: { spellId } });
export const createSpell = (bookId: string, spell: SpellData) =>
  invokePlannedCommand<string>('create_spell', { data: { bookId, spell } });
export const updateSpell = (spellId: string, spell: SpellData) =>
  invokePlannedCommand<boolean>('update_spell', { data: { spellId, spell } });
export const deleteSpell = (spellId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('delete_spell', { data: { spellId, bookId, deletedAt } });
export const createSpellTag = (bookId: string, name: string, color?: string | null, id?: string | null) =>
  invokePlannedCommand<SpellTagProps>('create_spell_tag', { data: { bookId, name, color, id } });
export const updateSpellTag = (tagId: string, name: string, color?: string | null) =>
  invokePlannedCommand<boolean>('update_spell_tag', { data: { tagId, name, color } });
export const deleteSpellTag = (tagId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('delete_spell_tag', { data: { tagId, bookId, deletedAt } });
