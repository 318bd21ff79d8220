// Records of book worlds and their elements in twelve categories.

export const worldElementLists = [
  'laws', 'biomes', 'issues', 'customs', 'kingdoms', 'climate', 'resources', 'wildlife', 'arts', 'ethnicGroups',
  'socialClasses', 'importantCharacters',
] as const;
export type WorldElementList = (typeof worldElementLists)[number];

export interface WorldElement {
  id: string;
  name: string;
  description: string;
  type?: number | null;
}

export type WorldProps = {
  id: string;
  name: string;
  history: string;
  politics: string;
  economy: string;
  religion: string;
  languages: string;
  seriesWorldId?: string | null;
} & Record<WorldElementList, WorldElement[]>;

export interface WorldListResponse {
  worlds: WorldProps[];
  enabled: boolean;
}
