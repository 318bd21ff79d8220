// What both character screens share: the search, the import choices, the
// reading of a shown character's items and the delete confirmation.
import { useEffect } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { SeriesImportSelector } from '../story-bible/SeriesImportSelector';
import { withAttributeGroups, type ScreenCharacter } from './characterModel';
import type { CharacterData } from './useCharacterData';

export const initialOf = (character: ScreenCharacter) => (character.name ? character.name[0].toUpperCase() : '?');

export function matchesSearch(character: ScreenCharacter, search: string): boolean {
  const needle = search.toLowerCase();
  return character.name.toLowerCase().includes(needle) || character.lastName.toLowerCase().includes(needle);
}

// The import selector of a book with a series: the series characters no
// listed character links to.
export function ImportFromSeries({ data }: { data: CharacterData }) {
  const t = useTranslations();
  if (data.isSeriesMode || !data.bookSeriesId) return null;
  const linked = new Set(data.characters.map((character) => character.seriesCharacterId).filter(Boolean));
  const free = data.seriesCharacters
    .filter((character) => character.id && !linked.has(character.id))
    .map((character) => ({ id: character.id!, name: character.lastName ? `${character.name} ${character.lastName}` : character.name }));
  return (
    <SeriesImportSelector label={t('seriesImport.importFromSeries')} placeholder={t('seriesImport.selectElement')} items={free} onImport={data.importFromSeries} />
  );
}

// Reads the selected stored character's items when its view opens and
// files them into its lists. `when` says in which views.
export function useShownAttributes(data: CharacterData, when: (viewMode: CharacterData['viewMode']) => boolean) {
  const alerts = useAlerts();
  const { viewMode, selectedCharacter, readAttributes, setSelectedCharacter } = data;
  const characterId = selectedCharacter?.id ?? null;
  const wanted = characterId !== null && when(viewMode);
  useEffect(() => {
    if (!wanted || characterId === null) return;
    let current = true;
    readAttributes(characterId).then(
      (groups) => {
        if (!current) return;
        setSelectedCharacter((selected) => withAttributeGroups(selected, groups ?? []));
      },
      (failure) => {
        const message = messageOf(failure);
        if (message && current) alerts.errorMessage(message);
      },
    );
    return () => {
      current = false;
    };
    // read once per character and view
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [wanted, characterId, viewMode]);
}

export function DeleteConfirmation({ data, onClose }: { data: CharacterData; onClose: () => void }) {
  const t = useTranslations();
  const selected = data.selectedCharacter;
  if (!selected) return null;
  return (
    <ConfirmDialog
      type="danger"
      title={t('characterDetail.deleteTitle')}
      message={t('characterDetail.deleteMessage', { name: selected.name })}
      confirmText={t('common.delete')}
      cancelText={t('common.cancel')}
      onCancel={onClose}
      onConfirm={() => {
        if (selected.id) void data.deleteCharacter(selected.id);
        onClose();
        data.backToList();
      }}
    />
  );
}
