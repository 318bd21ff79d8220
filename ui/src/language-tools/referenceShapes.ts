// The shapes the language tools draw their answers in, as pure functions.

export interface Definition {
  definitionId: string;
  pos: string;
  definition: string;
}

// Consecutive definitions of the same part of speech form one group; two
// runs of the same part separated by another make two groups.
export function groupedDefinitions(definitions: Definition[]): { pos: string; definitions: Definition[] }[] {
  const groups: { pos: string; definitions: Definition[] }[] = [];
  for (const definition of definitions) {
    const pos = definition.pos ?? '';
    const last = groups.at(-1);
    if (last && last.pos === pos) last.definitions.push(definition);
    else groups.push({ pos, definitions: [definition] });
  }
  return groups;
}

export type PersonKey = 'je' | 'nous' | 'tu' | 'vous' | 'il' | 'ils';

// Singular forms on the left, plural on the right.
const personOrder: [string, PersonKey][] = [
  ['firstPersonSingular', 'je'],
  ['firstPersonPlural', 'nous'],
  ['secondPersonSingular', 'tu'],
  ['secondPersonPlural', 'vous'],
  ['thirdPersonSingular', 'il'],
  ['thirdPersonPlural', 'ils'],
];

export type TenseShape = { kind: 'text'; text: string } | { kind: 'grid'; forms: { person: PersonKey; form: string }[] } | { kind: 'nothing' };

// How one tense of the AI conjugator is drawn: a text alone, the grid of
// its non-empty person forms, or nothing.
export function tenseShape(value: unknown): TenseShape {
  if (typeof value === 'string') return { kind: 'text', text: value };
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return { kind: 'nothing' };
  const forms = personOrder.flatMap(([key, person]) => {
    const form = (value as Record<string, unknown>)[key];
    return typeof form === 'string' && form !== '' ? [{ person, form }] : [];
  });
  return forms.length > 0 ? { kind: 'grid', forms } : { kind: 'nothing' };
}

// "subjonctif présent" shown as "Subjonctif Présent".
export function capitalisedWords(text: string): string {
  return text.replace(/(^|\s)(\p{L})/gu, (_, blank: string, letter: string) => blank + letter.toUpperCase());
}

export const temporinTenses = [
  'indicatifPresent', 'indicatifImparfait', 'indicatifPasseSimple', 'indicatifFutur', 'conditionnelPresent', 'subjonctifPresent', 'subjonctifImparfait',
] as const;
export const temporinPersons = ['premiereSingulier', 'premierePluriel', 'deuxiemeSingulier', 'deuxiemePluriel', 'troisiemeSingulier', 'troisiemePluriel'] as const;

export type ArticleBlock = { kind: 'heading'; level: 2 | 3 | 4; text: string } | { kind: 'paragraph'; text: string };

// An article's extract: a line of 2 to 4 equals signs, a title and as many
// equals signs is a heading of that level; other non-blank lines are
// paragraphs; blank lines go.
export function articleBlocks(extract: string): ArticleBlock[] {
  return extract.split('\n').flatMap((line): ArticleBlock[] => {
    const heading = /^\s*(={2,4})\s*([^=].*?)\s*(={2,4})\s*$/.exec(line);
    if (heading && heading[1].length === heading[3].length) return [{ kind: 'heading', level: heading[1].length as 2 | 3 | 4, text: heading[2] }];
    return line.trim() === '' ? [] : [{ kind: 'paragraph', text: line }];
  });
}
