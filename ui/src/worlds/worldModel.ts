// The world sheet the screens hold, and its pure changes.
import { worldElementLists, type WorldElementList } from '../commands/records/worlds';

export interface ScreenElement {
  id: string;
  name: string;
  description: string;
}

export type WorldText = 'name' | 'history' | 'politics' | 'economy' | 'religion' | 'languages';
export const worldTexts: readonly WorldText[] = ['name', 'history', 'politics', 'economy', 'religion', 'languages'];

export type ScreenWorld = { id: string; seriesWorldId?: string | null } & Record<WorldText, string> &
  Record<WorldElementList, ScreenElement[]>;

const textOf = (value: unknown) => (typeof value === 'string' ? value : '');

// A world as an answer gives it, its missing texts empty and missing lists
// empty; the element's `type` is not kept (the list gives the section).
export function screenWorldOf(answer: Record<string, unknown>): ScreenWorld {
  const world = { id: textOf(answer.id) } as ScreenWorld;
  for (const text of worldTexts) world[text] = textOf(answer[text]);
  for (const list of worldElementLists) {
    const given = Array.isArray(answer[list]) ? (answer[list] as Record<string, unknown>[]) : [];
    world[list] = given.map((element) => ({
      id: textOf(element?.id), name: textOf(element?.name), description: textOf(element?.description),
    }));
  }
  if (typeof answer.seriesWorldId === 'string') world.seriesWorldId = answer.seriesWorldId;
  return world;
}

export const emptyWorld = (id: string, name: string): ScreenWorld => screenWorldOf({ id, name });

// The name and five texts of a world: what a cancel restores.
export type WorldBackup = Record<WorldText, string>;
export const backupOf = (world: ScreenWorld): WorldBackup =>
  Object.fromEntries(worldTexts.map((text) => [text, world[text]])) as WorldBackup;

// The first `length` characters of a text, "..." after a longer one.
export const excerpt = (text: string, length: number) => (text.length > length ? `${text.slice(0, length)}...` : text);

// The name and texts a series world is made from: an empty text as null.
export function seriesWorldValuesOf(world: ScreenWorld) {
  const values: Record<string, string | null> = {};
  for (const text of worldTexts) values[text] = text === 'name' || world[text] !== '' ? world[text] : null;
  return values;
}

// The replacement of one world of the list (by position).
export const replaceAt = (worlds: ScreenWorld[], index: number, change: (world: ScreenWorld) => ScreenWorld) =>
  worlds.map((world, position) => (position === index ? change(world) : world));
