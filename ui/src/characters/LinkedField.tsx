import type { ReactNode } from 'react';

import { SyncFieldWrapper } from '../story-bible/SyncFieldWrapper';
import type { ScreenCharacter } from './characterModel';
import { fieldText, pulled, type LinkedField as Field } from './seriesLink';
import type { CharacterData } from './useCharacterData';

// One field of the edit form inside the series field wrapper: pull copies
// the linked series character's value, a push refreshes the series list.
export function LinkedField({ data, character, field, children }: { data: CharacterData; character: ScreenCharacter; field: Field; children: ReactNode }) {
  const series = data.seriesCharacters.find((candidate) => candidate.id === character.seriesCharacterId);
  const seriesValue = fieldText(series, field);
  return (
    <SyncFieldWrapper
      seriesElementId={character.seriesCharacterId}
      seriesValue={seriesValue}
      currentValue={fieldText(character, field)}
      bookElementId={character.id ?? ''}
      field={field}
      elementType="character"
      onDownload={() => data.setSelectedCharacter((current) => pulled(current, field, seriesValue))}
      onSyncComplete={() => void data.refreshSeriesCharacters()}
    >
      {children}
    </SyncFieldWrapper>
  );
}
