// What both character screens share: the header, the search with its add
// button, the import choices, the section editors, the reading of a shown
// character's items and the delete confirmation.
import { Plus, Search } from 'lucide-react';
import { useEffect } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { messageOf } from '../shared/messageOf';
import { SeriesImportSelector } from '../story-bible/SeriesImportSelector';
import { ToolDetailHeader } from '../story-bible/ToolDetailHeader';
import { CharacterSectionEditor } from './CharacterSectionElement';
import { withAttributeGroups, type ScreenCharacter, type SectionDefinition } from './characterModel';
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
    <SeriesImportSelector label={t('seriesImport.importFromSeries')} placeholder={t('seriesImport.selectElement')} availableItems={free} onImport={data.importFromSeries} />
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

// The header of the list, detail and edit views; export is offered for a
// stored character of a book with a series that is not linked yet.
export function CharacterHeader({ data, onDelete }: { data: CharacterData; onDelete: () => void }) {
  const t = useTranslations();
  const selected = data.selectedCharacter;
  return (
    <ToolDetailHeader
      mode={data.viewMode}
      title={selected?.name || t('characterDetail.newCharacter')}
      isNew={selected?.id === null}
      onBack={data.backToList}
      onEdit={data.enterEditMode}
      onCancel={() => void data.exitEditMode(false)}
      onSave={() => void data.exitEditMode(true)}
      onDelete={selected?.id ? onDelete : undefined}
      onExport={() => void data.exportToSeries()}
      showExport={Boolean(data.bookSeriesId && selected?.id && !selected.seriesCharacterId)}
    />
  );
}

// The search field and the add button over a list; `compact` for the panel.
export function SearchAndAdd({ data, search, setSearch, compact = false }: { data: CharacterData; search: string; setSearch: (next: string) => void; compact?: boolean }) {
  const t = useTranslations();
  return (
    <div className="flex items-center gap-2">
      <div className="relative flex-1">
        <Search size={compact ? 14 : 16} className="absolute left-3 top-1/2 -translate-y-1/2 text-muted" aria-hidden />
        <input
          aria-label={t('characterList.search')}
          placeholder={t('characterList.search')}
          value={search}
          onChange={(e) => setSearch(e.target.value)}
          className={`w-full rounded-lg border border-secondary bg-dark-background pr-3 text-sm text-text-primary placeholder:text-muted ${compact ? 'py-1.5 pl-8' : 'py-2 pl-9'}`}
        />
      </div>
      <IconButton icon={Plus} variant="primary" size={compact ? 'sm' : 'md'} tooltip={t('characterList.add')} onClick={data.addNewCharacter} />
    </div>
  );
}

// The section editors of an edit form, wired to the hook.
export function SectionEditors({ data, character, sections }: { data: CharacterData; character: ScreenCharacter; sections: readonly SectionDefinition[] }) {
  return (
    <>
      {sections.map((section) => (
        <CharacterSectionEditor
          key={section.key}
          section={section}
          character={character}
          setCharacter={(next) => data.setSelectedCharacter(next)}
          onAdd={(key, item) => void data.addAttribute(key, item)}
          onRemove={(key, position, id) => void data.removeAttribute(key, position, id)}
        />
      ))}
    </>
  );
}
