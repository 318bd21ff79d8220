// The character as the screens hold it: its categories and statuses, the
// eighteen sections, the new-character template, and the conversions from
// series records and to the values a series keeps.
import {
  Box, Brain, Flame, Fingerprint, Ghost, Heart, HeartCrack, Quote, Route, Ruler, Shield, Target,
  TriangleAlert, UserX, Users, Wrench, Zap, type LucideIcon,
} from 'lucide-react';

import { characterSections, type AttributeItem, type CharacterPropsPost, type CharacterSection } from '../commands/records/characters';

export { characterSections, type CharacterSection };

export const categories = ['none', 'main', 'secondary', 'recurring'] as const;
export type Category = (typeof categories)[number];
export const statuses = ['alive', 'dead', 'unknown'] as const;
export type Status = (typeof statuses)[number];

export const categoryOf = (value: unknown): Category =>
  (categories as readonly unknown[]).includes(value) ? (value as Category) : 'none';
export const statusOf = (value: unknown): Status =>
  (statuses as readonly unknown[]).includes(value) ? (value as Status) : 'alive';

// The image a character without one of its own is given. It is not
// expected to load under the page's policy: screens fall back to initials.
export const defaultCharacterImage = 'https://via.placeholder.com/150';

// A character on the screen: the sheet the back end takes, items carrying
// their stored id ("" until stored).
export type ScreenCharacter = CharacterPropsPost & { id: string | null; age: number | null };

export interface SectionDefinition {
  key: CharacterSection;
  title: string;
  placeholder: string;
  icon: LucideIcon;
  advanced: boolean;
}

// Titles and item placeholders are fixed texts, shown in both languages.
export const sectionTable: SectionDefinition[] = [
  { key: 'physical', title: 'Descriptions physiques', placeholder: 'Nouvelle Description Physique', icon: Ruler, advanced: false },
  { key: 'psychological', title: 'Descriptions psychologiques', placeholder: 'Nouvelle Description Psychologique', icon: Brain, advanced: false },
  { key: 'distinguishingMarks', title: 'Signes distinctifs', placeholder: 'Nouveau signe distinctif', icon: Fingerprint, advanced: true },
  { key: 'arc', title: 'Arc du personnage', placeholder: "Nouvelle étape de l'arc", icon: Route, advanced: true },
  { key: 'secrets', title: 'Secrets', placeholder: 'Nouveau secret', icon: UserX, advanced: true },
  { key: 'fears', title: 'Peurs', placeholder: 'Nouvelle peur', icon: Ghost, advanced: true },
  { key: 'flaws', title: 'Défauts', placeholder: 'Nouveau défaut', icon: HeartCrack, advanced: true },
  { key: 'beliefs', title: 'Croyances', placeholder: 'Nouvelle croyance', icon: Heart, advanced: true },
  { key: 'conflicts', title: 'Conflits internes', placeholder: 'Nouveau conflit', icon: Zap, advanced: true },
  { key: 'quotes', title: 'Citations', placeholder: 'Nouvelle citation', icon: Quote, advanced: true },
  { key: 'relations', title: 'Relations', placeholder: 'Nouveau Nom de Relation', icon: Users, advanced: true },
  { key: 'skills', title: 'Compétences', placeholder: 'Nouvelle Compétence', icon: Wrench, advanced: true },
  { key: 'weaknesses', title: 'Faiblesses', placeholder: 'Nouvelle Faiblesse', icon: TriangleAlert, advanced: true },
  { key: 'strengths', title: 'Forces', placeholder: 'Nouvelle Force', icon: Shield, advanced: true },
  { key: 'goals', title: 'Objectifs', placeholder: 'Nouvel Objectif', icon: Target, advanced: true },
  { key: 'motivations', title: 'Motivations', placeholder: 'Nouvelle Motivation', icon: Flame, advanced: true },
  { key: 'items', title: 'Objets importants', placeholder: 'Nouvel objet', icon: Box, advanced: true },
  { key: 'affiliations', title: 'Affiliations', placeholder: 'Nouvelle affiliation', icon: Users, advanced: true },
];

export const basicSections = sectionTable.filter((section) => !section.advanced);
export const advancedSections = sectionTable.filter((section) => section.advanced);

const textKeys = [
  'name', 'lastName', 'nickname', 'gender', 'species', 'nationality', 'title', 'role', 'image', 'biography', 'history',
  'speechPattern', 'catchphrase', 'residence', 'notes', 'color',
] as const;

function emptySections(): Record<CharacterSection, AttributeItem[]> {
  return Object.fromEntries(characterSections.map((key) => [key, []])) as unknown as Record<CharacterSection, AttributeItem[]>;
}

export function newCharacterTemplate(): ScreenCharacter {
  const texts = Object.fromEntries(textKeys.map((key) => [key, ''])) as Record<(typeof textKeys)[number], string>;
  return { ...texts, ...emptySections(), id: null, age: null, status: 'alive', category: 'none', image: defaultCharacterImage };
}

const textOf = (value: unknown) => (typeof value === 'string' ? value : '');
const ageOf = (value: unknown) => (typeof value === 'number' && Number.isInteger(value) ? value : null);

// A character as a list answers it (book or series), made a screen record:
// texts empty when absent, category and status checked, every list empty.
export function screenCharacterOf(item: Record<string, unknown>): ScreenCharacter {
  const texts = Object.fromEntries(textKeys.map((key) => [key, textOf(item[key])])) as Record<(typeof textKeys)[number], string>;
  const character: ScreenCharacter = {
    ...texts,
    ...emptySections(),
    id: typeof item.id === 'string' ? item.id : null,
    age: ageOf(item.age),
    status: statusOf(item.status),
    category: categoryOf(item.category),
    image: textOf(item.image) || defaultCharacterImage,
  };
  if (typeof item.seriesCharacterId === 'string') character.seriesCharacterId = item.seriesCharacterId;
  return character;
}

// The values a series character keeps: name and category as they stand,
// every other value null when empty (an age of 0 included).
export function seriesValuesOf(character: ScreenCharacter): Record<string, string | number | null> {
  const orNull = (value: string | null | undefined) => (value ? value : null);
  return {
    name: character.name,
    lastName: orNull(character.lastName),
    nickname: orNull(character.nickname),
    age: character.age ? character.age : null,
    gender: orNull(character.gender),
    species: orNull(character.species),
    nationality: orNull(character.nationality),
    status: orNull(character.status),
    category: character.category,
    title: orNull(character.title),
    image: orNull(character.image),
    role: orNull(character.role),
    biography: orNull(character.biography),
    history: orNull(character.history),
    speechPattern: orNull(character.speechPattern),
    catchphrase: orNull(character.catchphrase),
    residence: orNull(character.residence),
    notes: orNull(character.notes),
    color: orNull(character.color),
  };
}

// The section lists of a character, items as the series keeps them.
export function sectionItemsOf(character: ScreenCharacter): Record<CharacterSection, { name: string }[]> {
  return Object.fromEntries(
    characterSections.map((key) => [key, (character[key] ?? []).map((item) => ({ name: item.name }))]),
  ) as Record<CharacterSection, { name: string }[]>;
}

// Fills every list of a character from attribute groups; a section without
// a group becomes empty.
export function withAttributeGroups(
  character: ScreenCharacter,
  groups: { type: string; values: { id: string; name: string }[] }[],
): ScreenCharacter {
  const next = { ...character, ...emptySections() };
  for (const group of groups) {
    if ((characterSections as readonly string[]).includes(group.type)) {
      next[group.type as CharacterSection] = group.values.map((value) => ({ id: value.id, name: value.name }));
    }
  }
  return next;
}

export const copyOf = (character: ScreenCharacter): ScreenCharacter => structuredClone(character);
