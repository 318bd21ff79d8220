// The spell screens' records: list entries, the form, the previews and the
// power levels' labels and badge colours.
import type { SeriesSpellListResponse, SpellListItem } from '../commands/records/spells';
import type { TranslationKey } from '../i18n/useTranslations';
import { emptySpell, spellPowerLevels, type SpellForm } from '../story-bible/spellForm';
import type { Tag } from '../story-bible/tagPalette';

export interface SpellEntry {
  id: string;
  name: string;
  // The list preview of the description.
  description: string;
  tags: Tag[];
  seriesSpellId?: string | null;
}

export const previewLength = 150;

// The description as a list shows it: at most 150 characters, then "...".
export function previewOf(description: string): string {
  const characters = Array.from(description);
  return characters.length > previewLength ? `${characters.slice(0, previewLength).join('')}...` : description;
}

export const newSpellForm = (): SpellForm => ({ ...emptySpell, tags: [] });

// The form of a list entry before its detail arrives.
export const formOfEntry = (entry: SpellEntry): SpellForm => ({
  ...newSpellForm(),
  id: entry.id,
  name: entry.name,
  description: entry.description,
  tags: entry.tags.map((tag) => tag.id),
  seriesSpellId: entry.seriesSpellId ?? null,
});

// The tags of `tags` the form holds, in the order of `tags`.
export const chosenTags = (tags: Tag[], ids: string[]) => tags.filter((tag) => ids.includes(tag.id));

export const entryOf = (spell: SpellForm & { id: string }, tags: Tag[], seriesSpellId?: string | null): SpellEntry => ({
  id: spell.id,
  name: spell.name,
  description: previewOf(spell.description),
  tags: chosenTags(tags, spell.tags),
  seriesSpellId: seriesSpellId ?? spell.seriesSpellId,
});

export const bookEntriesOf = (spells: SpellListItem[] | undefined): SpellEntry[] =>
  (spells ?? []).map((spell) => ({ ...spell, tags: spell.tags ?? [] }));

// Series entries carry tag ids; an id no tag has shows as itself.
export function seriesEntriesOf(answer: SeriesSpellListResponse): SpellEntry[] {
  const tagOf = new Map((answer.tags ?? []).map((tag) => [tag.id, tag]));
  return (answer.spells ?? []).map((spell) => ({
    id: spell.id,
    name: spell.name,
    description: spell.description,
    tags: (spell.tags ?? []).map((id) => tagOf.get(id) ?? { id, name: id, color: null }),
  }));
}

export const matchesFilter = (entry: SpellEntry, search: string, tagId: string | null) =>
  entry.name.toLowerCase().includes(search.toLowerCase()) && (tagId === null || entry.tags.some((tag) => tag.id === tagId));

const knownLevels: readonly string[] = spellPowerLevels;

// The label of a stored power level: "none" for none, the level's text for
// a known key, the stored text itself otherwise.
export function powerLevelLabel(level: string | null | undefined, t: (key: TranslationKey) => string): string {
  if (!level || level === 'none') return t('spellPowerLevels.none');
  return knownLevels.includes(level) ? t(`spellPowerLevels.${level as (typeof spellPowerLevels)[number]}`) : level;
}

const badgeLooks: Record<string, string> = {
  weak: 'bg-green-500/20 text-green-400',
  moderate: 'bg-blue-500/20 text-blue-400',
  strong: 'bg-orange-500/20 text-orange-400',
  legendary: 'bg-purple-500/20 text-purple-400',
};

export const powerLevelBadgeLook = (level: string | null | undefined) =>
  (level && badgeLooks[level]) || 'bg-secondary text-text-secondary';
