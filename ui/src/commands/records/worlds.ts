// Records of book and series worlds and their elements in twelve sections.

export const worldElementLists = [
  'laws', 'biomes', 'issues', 'customs', 'kingdoms', 'climate', 'resources', 'wildlife', 'arts', 'ethnicGroups',
  'socialClasses', 'importantCharacters',
] as const;
export type WorldElementList = (typeof worldElementLists)[number];

// The sheets and lists as the back end reads and answers them.
export type {
  SeriesWorldElementProps, SeriesWorldListProps, WorldElement, WorldElementInput, WorldListResponse, WorldProps,
  WorldPropsInput,
} from '../generated/commandTable';
