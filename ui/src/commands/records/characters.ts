// Records of book characters and their attribute lists. The character the
// screens send keeps its items' ids (the back end reads only the names).

export interface AttributeItem {
  id?: string;
  name: string;
}

export const characterSections = [
  'physical', 'psychological', 'relations', 'skills', 'weaknesses', 'strengths', 'goals', 'motivations', 'arc',
  'secrets', 'fears', 'flaws', 'beliefs', 'conflicts', 'quotes', 'distinguishingMarks', 'items', 'affiliations',
] as const;
export type CharacterSection = (typeof characterSections)[number];

export type CharacterPropsPost = {
  id?: string | null;
  name: string;
  lastName: string;
  nickname: string;
  gender: string;
  species: string;
  nationality: string;
  status: string;
  category: string;
  title: string;
  image: string;
  role: string;
  age?: number | null;
  biography?: string | null;
  history?: string | null;
  speechPattern?: string | null;
  catchphrase?: string | null;
  residence?: string | null;
  notes?: string | null;
  color?: string | null;
  seriesCharacterId?: string | null;
} & Record<CharacterSection, AttributeItem[]>;

// The list and the attribute groups as the back end answers them.
export type { CharacterAttribute, CharacterListResponse, CharacterProps } from '../generated/commandTable';
