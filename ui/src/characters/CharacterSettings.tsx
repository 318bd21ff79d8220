// The characters page of the book and series settings: the list grouped by
// role, a character's detail and its edit form.
import { LoaderCircle, User, UserRound } from 'lucide-react';
import { useState } from 'react';

import { EmptyState } from '../components/EmptyState';
import { useBook } from '../book/BookContext';
import { useTranslations } from '../i18n/useTranslations';
import { CollapsibleSection } from '../components/CollapsibleSection';
import { EntityListItem } from '../story-bible/EntityListItem';
import { CharacterDetailView } from './CharacterDetailView';
import { CharacterEditForm } from './CharacterEditForm';
import { categories } from './characterModel';
import { CharacterHeader, DeleteConfirmation, ImportFromSeries, SearchAndAdd, initialOf, matchesSearch, useShownAttributes } from './screenParts';
import { useCharacterData, type EntityType } from './useCharacterData';

export interface CharacterSettingsProps {
  ownerKind: EntityType;
  // The book's or the series' id; the open book's when none is given.
  ownerId?: string;
  // The book's characters switch as the settings page holds it; series pages are always on.
  enabled?: boolean;
}

export function CharacterSettings({ ownerKind, ownerId, enabled }: CharacterSettingsProps) {
  const { book } = useBook();
  const data = useCharacterData(ownerKind, ownerId || book?.bookId || '');
  const [search, setSearch] = useState('');
  const [askingDelete, setAskingDelete] = useState(false);
  useShownAttributes(data, (mode) => mode === 'detail' || mode === 'edit');

  if (data.isLoading) {
    return (
      <div role="status" aria-busy="true" className="flex justify-center py-16">
        <LoaderCircle size={28} className="animate-spin text-primary" aria-hidden />
      </div>
    );
  }

  const selected = data.selectedCharacter;
  const listShown = data.isSeriesMode || (enabled ?? data.toolEnabled);
  return (
    <div className="flex flex-col gap-4">
      <CharacterHeader data={data} onDelete={() => setAskingDelete(true)} />
      {data.viewMode === 'list' && listShown && (
        <>
          <ImportFromSeries data={data} />
          <SearchAndAdd data={data} search={search} setSearch={setSearch} />
          <GroupedList data={data} search={search} />
        </>
      )}
      {data.viewMode === 'detail' && selected && <CharacterDetailView character={selected} />}
      {data.viewMode === 'edit' && selected && <CharacterEditForm data={data} character={selected} />}
      {askingDelete && <DeleteConfirmation data={data} onClose={() => setAskingDelete(false)} />}
    </div>
  );
}

function GroupedList({ data, search }: { data: ReturnType<typeof useCharacterData>; search: string }) {
  const t = useTranslations();
  const shown = data.characters.filter((character) => matchesSearch(character, search));
  if (shown.length === 0) {
    return <EmptyState icon={UserRound} title={t('characterList.noCharacters')} description={t('characterList.noCharactersDescription')} />;
  }
  return (
    <div className="flex flex-col gap-3">
      {categories.map((category) => {
        const group = shown.filter((character) => character.category === category);
        if (group.length === 0) return null;
        return (
          <CollapsibleSection variant="card" key={category} icon={User} title={t(`characterCategories.${category}`)}>
            {group.map((character) => (
              <EntityListItem
                key={character.id}
                image={character.image}
                initial={initialOf(character)}
                title={character.name || t('characterList.unknown')}
                subtitle={character.lastName || t('characterList.noLastName')}
                extra={
                  <span className="flex flex-col items-end text-xs">
                    <span className="text-text-primary">{character.title || t('characterList.noTitle')}</span>
                    <span className="text-text-secondary">{character.role || t('characterList.noRole')}</span>
                  </span>
                }
                onClick={() => data.enterDetailMode(character)}
              />
            ))}
          </CollapsibleSection>
        );
      })}
    </div>
  );
}
