// The tags a book offers the AI tools (the back end's and the web
// service's answer have one shape) and the choice among them.
import type { BookTags, Tag as TagOption } from '../../commands/records/chapters';

export type { BookTags, TagOption };

export type TagKind = keyof BookTags;
export const tagKinds: TagKind[] = ['characters', 'locations', 'objects', 'worldElements'];
export const noTags: BookTags = { characters: [], locations: [], objects: [], worldElements: [] };

// At most three options whose label holds the search (case aside) and
// whose value is not chosen yet, in the options' order; none for a blank search.
export function suggestionsFor(options: TagOption[], search: string, selected: string[]): TagOption[] {
  const wanted = search.trim() === '' ? null : search.toLowerCase();
  if (wanted === null) return [];
  return options.filter((option) => option.label.toLowerCase().includes(wanted) && !selected.includes(option.value)).slice(0, 3);
}

// A tags answer with every list present, rows without a text value left out.
export function bookTagsOf(answer: unknown): BookTags {
  const lists = (answer ?? {}) as Partial<Record<TagKind, unknown>>;
  const listOf = (kind: TagKind) =>
    Array.isArray(lists[kind]) ? (lists[kind] as TagOption[]).filter((tag) => tag && typeof tag.value === 'string').map((tag) => ({ label: String(tag.label ?? tag.value), value: tag.value })) : [];
  return { characters: listOf('characters'), locations: listOf('locations'), objects: listOf('objects'), worldElements: listOf('worldElements') };
}
