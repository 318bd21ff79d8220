// The twelve sections of a world sheet in display order. The titles are the
// same French words in both interface languages; a book element is created
// with the section key, a series element with the section's number.
import {
  ArrowLeftRight, Crown, Factory, Flag, Gavel, Leaf, Mountain, Music, Snowflake, TriangleAlert, UserCog, Users,
  type LucideIcon,
} from 'lucide-react';

import type { WorldElementList } from '../commands/records/worlds';

export interface WorldSection {
  key: WorldElementList;
  title: string;
  icon: LucideIcon;
  seriesType: number;
}

export const worldSections: readonly WorldSection[] = [
  { key: 'laws', title: 'Lois', icon: Gavel, seriesType: 0 },
  { key: 'biomes', title: 'Biomes', icon: Mountain, seriesType: 1 },
  { key: 'issues', title: 'Problèmes', icon: TriangleAlert, seriesType: 2 },
  { key: 'customs', title: 'Coutumes', icon: ArrowLeftRight, seriesType: 3 },
  { key: 'kingdoms', title: 'Royaumes', icon: Flag, seriesType: 4 },
  { key: 'climate', title: 'Climat', icon: Snowflake, seriesType: 5 },
  { key: 'resources', title: 'Ressources', icon: Factory, seriesType: 6 },
  { key: 'wildlife', title: 'Faune', icon: Leaf, seriesType: 7 },
  { key: 'arts', title: 'Arts', icon: Music, seriesType: 8 },
  { key: 'ethnicGroups', title: 'Groupes ethniques', icon: Users, seriesType: 9 },
  { key: 'socialClasses', title: 'Classes sociales', icon: UserCog, seriesType: 10 },
  { key: 'importantCharacters', title: 'Personnages importants', icon: Crown, seriesType: 11 },
];

// The series element type of a section key; 0 for any other key.
export const seriesTypeOf = (key: string) => worldSections.find((section) => section.key === key)?.seriesType ?? 0;
