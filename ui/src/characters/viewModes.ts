// The list, detail and edit views of the character screens, as a machine
// over the selection and the copy taken when editing a stored character.
import { copyOf, newCharacterTemplate, type ScreenCharacter } from './characterModel';

export type ViewMode = 'list' | 'detail' | 'edit';

export interface ViewState {
  viewMode: ViewMode;
  selectedCharacter: ScreenCharacter | null;
  characterBackup: ScreenCharacter | null;
}

export const listView: ViewState = { viewMode: 'list', selectedCharacter: null, characterBackup: null };

export const addNew = (): ViewState => ({ viewMode: 'edit', selectedCharacter: newCharacterTemplate(), characterBackup: null });

export const showDetail = (character: ScreenCharacter): ViewState => ({
  viewMode: 'detail',
  selectedCharacter: copyOf(character),
  characterBackup: null,
});

export const startEditing = (state: ViewState): ViewState =>
  state.selectedCharacter
    ? { ...state, viewMode: 'edit', characterBackup: copyOf(state.selectedCharacter) }
    : state;

// Leaving the edit view: back to the stored character's detail (a backup
// exists), else to the list. Without saving, the backup comes back.
export function leaveEditing(state: ViewState, saved: boolean): ViewState {
  if (state.characterBackup) {
    return {
      viewMode: 'detail',
      selectedCharacter: saved ? state.selectedCharacter : state.characterBackup,
      characterBackup: null,
    };
  }
  return { viewMode: 'list', selectedCharacter: saved ? state.selectedCharacter : null, characterBackup: null };
}
