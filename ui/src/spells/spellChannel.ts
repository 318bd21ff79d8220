// Where the spell calls go: the local back end (a local-only book, or
// offline), the web service for a server book, and the web service for a
// series. The series spells of a book's series and the export's creation
// always go to the web service. None of these writes is queued for a
// server book's local copy: synchronisation brings it there.
import { apiDelete, apiGet, apiPost, apiPut, type Lang } from '../api';
import * as local from '../commands/spells';
import type { SeriesSpellDetailProps, SeriesSpellListResponse, SpellListResponse } from '../commands/records/spells';
import { invokeCommand } from '../commands/invokeCommand';
import type { SpellForm } from '../story-bible/spellForm';
import type { Tag } from '../story-bible/tagPalette';

export type ChannelKind = 'local' | 'server' | 'series';

export interface ChannelContext {
  kind: ChannelKind;
  token: string;
  lang: Lang;
  // The open book's id, for the local deletions' tombstones ("" when none).
  bookId: string;
}

// A spell's values as the create and save calls send them.
export interface SpellValues {
  name: string;
  description: string;
  appearance: string;
  tags: string[];
  powerLevel: string | null;
  components: string | null;
  limitations: string | null;
  notes: string | null;
}

export interface SpellDetail extends SpellValues {
  seriesSpellId?: string | null;
}

export interface SpellChannel {
  // Book: the answer with its switch; series: spells with tag ids.
  list(entityId: string): Promise<SpellListResponse | SeriesSpellListResponse>;
  detail(spellId: string): Promise<SpellDetail>;
  // The new spell's id.
  create(entityId: string, values: SpellValues, seriesSpellId?: string): Promise<string | null>;
  // `seriesSpellId` sets the link; without it the stored link stays.
  update(spellId: string, values: SpellValues, seriesSpellId?: string): Promise<unknown>;
  remove(spellId: string): Promise<unknown>;
  // The new tag, or null.
  createTag(entityId: string, name: string, color: string): Promise<Tag | null>;
  updateTag(tagId: string, name: string, color: string): Promise<unknown>;
  removeTag(entityId: string, tagId: string): Promise<unknown>;
}

export const valuesOf = (spell: SpellForm): SpellValues => ({
  name: spell.name,
  description: spell.description,
  appearance: spell.appearance,
  tags: spell.tags,
  powerLevel: spell.powerLevel,
  components: spell.components,
  limitations: spell.limitations,
  notes: spell.notes,
});

// Deletion times travel in Unix seconds.
const nowInSeconds = () => Math.floor(Date.now() / 1000);

const idOf = (answer: unknown) => (typeof answer === 'string' && answer !== '' ? answer : null);

export function channelOf({ kind, token, lang, bookId }: ChannelContext): SpellChannel {
  if (kind === 'local') {
    return {
      list: (entityId) => local.getSpellList(entityId),
      detail: (spellId) => local.getSpellDetail(spellId),
      create: async (entityId, values, seriesSpellId) => {
        const created = await local.createSpell(entityId, { ...values, seriesSpellId });
        return idOf(created?.id);
      },
      update: (spellId, values, seriesSpellId) => local.updateSpell(spellId, { ...values, seriesSpellId }),
      remove: (spellId) => local.deleteSpell(spellId, bookId, nowInSeconds()),
      createTag: async (entityId, name, color) => {
        const tag = await local.createSpellTag(entityId, name, color);
        return tag?.id ? tag : null;
      },
      updateTag: (tagId, name, color) => local.updateSpellTag(tagId, name, color),
      removeTag: (_entityId, tagId) => local.deleteSpellTag(tagId, bookId, nowInSeconds()),
    };
  }
  if (kind === 'server') {
    return {
      list: (entityId) => apiGet('spell/list', token, lang, { bookid: entityId }) as Promise<SpellListResponse>,
      detail: (spellId) => apiGet('spell/detail', token, lang, { spellid: spellId }) as Promise<SpellDetail>,
      create: async (entityId, values, seriesSpellId) =>
        idOf(await apiPost('spell/add', { bookId: entityId, ...values, ...(seriesSpellId ? { seriesSpellId } : {}) }, token, lang)),
      update: (spellId, values, seriesSpellId) =>
        apiPut('spell/update', { id: spellId, ...values, ...(seriesSpellId ? { seriesSpellId } : {}) }, token, lang),
      remove: (spellId) => apiDelete('spell/delete', { spellId }, token, lang),
      createTag: async (entityId, name, color) => {
        const tag = (await apiPost('spell/tag/add', { bookId: entityId, name, color }, token, lang)) as Tag | null;
        return tag?.id ? tag : null;
      },
      updateTag: (tagId, name, color) => apiPut('spell/tag/update', { tagId, name, color }, token, lang),
      removeTag: (entityId, tagId) => apiDelete('spell/tag/delete', { tagId, bookId: entityId }, token, lang),
    };
  }
  return {
    list: (entityId) => listSeriesSpells(entityId, token, lang),
    detail: (spellId) => seriesSpellDetail(spellId, token, lang),
    create: async (entityId, values) => idOf(await apiPost('series/spell/add', { seriesId: entityId, ...values }, token, lang)),
    update: (spellId, values) => apiPut('series/spell/update', { id: spellId, ...values }, token, lang),
    remove: (spellId) => apiDelete('series/spell/delete', { spellId }, token, lang),
    createTag: async (entityId, name, color) => {
      const id = idOf(await apiPost('series/spell/tag/add', { seriesId: entityId, name, color }, token, lang));
      return id ? { id, name, color } : null;
    },
    updateTag: (tagId, name, color) => apiPut('series/spell/tag/update', { tagId, name, color }, token, lang),
    removeTag: (_entityId, tagId) => apiDelete('series/spell/tag/delete', { tagId }, token, lang),
  };
}

export const listSeriesSpells = (seriesId: string, token: string, lang: Lang) =>
  apiGet('series/spell/list', token, lang, { seriesid: seriesId }) as Promise<SeriesSpellListResponse>;

export const seriesSpellDetail = (spellId: string, token: string, lang: Lang) =>
  apiGet('series/spell/detail', token, lang, { spellid: spellId }) as Promise<SeriesSpellDetailProps>;

// Whether the local store holds the series spell a local book's spell
// would link to (its link column refuses one it does not hold).
export async function storedLocally(seriesSpellId: string): Promise<boolean> {
  try {
    await invokeCommand('get_series_spell_detail', { data: { spellId: seriesSpellId } });
    return true;
  } catch {
    return false;
  }
}

// Export: a series spell made from the book spell's values, with no tags.
// Always the web service; the link is then the book channel's own save.
export async function createSeriesSpell(spell: SpellForm, seriesId: string, token: string, lang: Lang): Promise<string | null> {
  const orNull = (text: string | null) => (text ? text : null);
  const body = {
    seriesId,
    name: spell.name,
    description: spell.description,
    appearance: spell.appearance ?? '',
    tags: [],
    powerLevel: orNull(spell.powerLevel),
    components: orNull(spell.components),
    limitations: orNull(spell.limitations),
    notes: orNull(spell.notes),
  };
  return idOf(await apiPost('series/spell/add', body, token, lang));
}
