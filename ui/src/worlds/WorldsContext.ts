// The world being edited and its changes, given by a world edit form to its
// twelve section editors.
import { createContext, useContext } from 'react';

import type { WorldsData } from './useWorlds';

export type WorldsContextValue = Pick<
  WorldsData,
  'worlds' | 'setWorlds' | 'selectedWorldIndex' | 'isSeriesMode' | 'addElement' | 'removeElement'
>;

export const WorldsContext = createContext<WorldsContextValue>({
  worlds: [],
  setWorlds: () => {},
  selectedWorldIndex: 0,
  isSeriesMode: false,
  addElement: async () => false,
  removeElement: async () => {},
});

export const useWorldsContext = () => useContext(WorldsContext);
