// The characters panel of the right bar: a narrow list, a short detail
// and a short edit form of the open book's characters.
import { LoaderCircle, UserRound } from 'lucide-react';
import { useState, type ReactNode } from 'react';

import { EmptyState } from '../components/EmptyState';
import { useBook } from '../book/BookContext';
import { useTranslations } from '../i18n/useTranslations';
import { EntityListItem } from '../story-bible/EntityListItem';
import { NumberField, SelectField, TextArea, TextField } from '../story-bible/fields';
import { AdvancedModeBar } from './AdvancedModeBar';
import { advancedSections, basicSections, categories, categoryOf, statuses, statusOf, type ScreenCharacter } from './characterModel';
import { LinkedField } from './LinkedField';
import { CharacterHeader, DeleteConfirmation, ImportFromSeries, SearchAndAdd, SectionEditors, initialOf, matchesSearch, useShownAttributes } from './screenParts';
import { useCharacterData, type CharacterData } from './useCharacterData';

export function CharacterEditor() {
  const { book } = useBook();
  const data = useCharacterData('book', book?.bookId ?? '');
  const [search, setSearch] = useState('');
  const [askingDelete, setAskingDelete] = useState(false);
  // The panel's detail shows no items; its edit form does.
  useShownAttributes(data, (mode) => mode === 'edit');

  if (data.isLoading) {
    return (
      <div role="status" aria-busy="true" className="flex justify-center py-6">
        <LoaderCircle size={18} className="animate-spin text-primary" aria-hidden />
      </div>
    );
  }
  const selected = data.selectedCharacter;
  return (
    <div className="flex flex-col gap-3 p-3">
      <CharacterHeader data={data} onDelete={() => setAskingDelete(true)} />
      {data.viewMode === 'list' && (
        <>
          <ImportFromSeries data={data} />
          <SearchAndAdd data={data} search={search} setSearch={setSearch} compact />
          <FlatList data={data} search={search} />
        </>
      )}
      {data.viewMode === 'detail' && selected && <PanelDetail character={selected} />}
      {data.viewMode === 'edit' && selected && <PanelEditForm data={data} character={selected} />}
      {askingDelete && <DeleteConfirmation data={data} onClose={() => setAskingDelete(false)} />}
    </div>
  );
}

function FlatList({ data, search }: { data: CharacterData; search: string }) {
  const t = useTranslations();
  const shown = data.characters.filter((character) => matchesSearch(character, search));
  if (shown.length === 0) {
    return <EmptyState icon={UserRound} title={t('characterList.noCharacters')} description={t('characterList.noCharactersDescription')} />;
  }
  return (
    <div className="flex flex-col gap-1">
      {shown.map((character) => (
        <EntityListItem
          key={character.id}
          size="sm"
          variant="transparent"
          image={character.image}
          initial={initialOf(character)}
          title={character.name || t('characterList.unknown')}
          subtitle={character.title || character.role || t('characterList.noRole')}
          onClick={() => data.enterDetailMode(character)}
        />
      ))}
    </div>
  );
}

function PanelDetail({ character }: { character: ScreenCharacter }) {
  const t = useTranslations();
  const [imageBroken, setImageBroken] = useState(false);
  const rows: [string, string][] = [
    ['characterDetail.role', character.category === 'none' ? '' : t(`characterCategories.${character.category}`)],
    ['characterDetail.title', character.title],
    ['characterDetail.gender', character.gender],
    ['characterDetail.age', character.age ? String(character.age) : ''],
    ['characterDetail.biography', character.biography ?? ''],
    ['characterDetail.roleFull', character.role],
  ];
  return (
    <div className="flex flex-col gap-3">
      {character.image && !imageBroken && (
        <img src={character.image} alt="" className="h-24 w-24 rounded-xl object-cover" onError={() => setImageBroken(true)} />
      )}
      <h4 className="font-display text-lg text-text-primary">
        {character.name} {character.lastName}
      </h4>
      {rows
        .filter(([, value]) => value !== '')
        .map(([label, value]) => (
          <div key={label}>
            <div className="text-xs font-medium text-text-secondary">{t(label)}</div>
            <div className="whitespace-pre-wrap text-sm text-text-primary">{value}</div>
          </div>
        ))}
    </div>
  );
}

function Block({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-2">
      <h5 className="text-xs font-semibold uppercase tracking-wide text-muted">{title}</h5>
      {children}
    </div>
  );
}

function PanelEditForm({ data, character }: { data: CharacterData; character: ScreenCharacter }) {
  const t = useTranslations();
  const [advanced, setAdvanced] = useState(false);
  const label = (key: string) => t(`characterDetail.${key}`);
  const placeholder = (key: string) => t(`characterDetail.${key}Placeholder`);
  const change = (key: keyof ScreenCharacter) => (value: string) => data.updateCharacterField(key, value);
  return (
    <div className="flex flex-col gap-4">
      <Block title={label('basicInfo')}>
        <LinkedField data={data} character={character} field="name">
          <TextField label={label('name')} placeholder={placeholder('name')} value={character.name} onChange={change('name')} />
        </LinkedField>
        <LinkedField data={data} character={character} field="lastName">
          <TextField label={label('lastName')} placeholder={placeholder('lastName')} value={character.lastName} onChange={change('lastName')} />
        </LinkedField>
        <SelectField
          label={label('role')}
          value={character.category}
          options={categories.map((value) => ({ value, label: t(`characterCategories.${value}`) }))}
          onChange={(value) => data.setSelectedCharacter((current) => ({ ...current, category: categoryOf(value) }))}
        />
        <TextField label={label('gender')} placeholder={placeholder('gender')} value={character.gender} onChange={change('gender')} />
        <NumberField
          label={label('age')}
          placeholder={placeholder('age')}
          value={character.age}
          onChange={(age) => data.setSelectedCharacter((current) => ({ ...current, age }))}
        />
      </Block>
      <Block title={label('historySection')}>
        <LinkedField data={data} character={character} field="biography">
          <TextArea label={label('biography')} placeholder={placeholder('biography')} value={character.biography ?? ''} onChange={change('biography')} />
        </LinkedField>
        <LinkedField data={data} character={character} field="role">
          <TextArea label={label('roleFull')} placeholder={placeholder('roleFull')} value={character.role} onChange={change('role')} />
        </LinkedField>
      </Block>
      <SectionEditors data={data} character={character} sections={basicSections} />
      <AdvancedModeBar advanced={advanced} onToggle={() => setAdvanced(!advanced)} />
      {advanced && (
        <>
          <Block title={label('identitySection')}>
            <TextField label={label('species')} placeholder={placeholder('species')} value={character.species} onChange={change('species')} />
            <SelectField
              label={label('status')}
              value={character.status}
              options={statuses.map((value) => ({ value, label: t(`characterStatus.${value}`) }))}
              onChange={(value) => data.setSelectedCharacter((current) => ({ ...current, status: statusOf(value) }))}
            />
          </Block>
          <Block title={label('authorSection')}>
            <TextArea label={label('notes')} placeholder={placeholder('notes')} value={character.notes ?? ''} onChange={change('notes')} />
          </Block>
          <SectionEditors data={data} character={character} sections={advancedSections} />
        </>
      )}
    </div>
  );
}
