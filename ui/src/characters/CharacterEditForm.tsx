// The edit form of the settings page: every field in the series field
// wrapper, the section editors, the advanced fields in advanced mode.
import { BookOpen, Feather, IdCard, Mic, UserRound } from 'lucide-react';
import { useState } from 'react';

import { useTranslations } from '../i18n/useTranslations';
import { CollapsibleCard } from '../story-bible/CollapsibleCard';
import { NumberField, SelectField, TextArea, TextField } from '../story-bible/fields';
import { AdvancedModeBar } from './AdvancedModeBar';
import { CharacterSectionEditor } from './CharacterSectionElement';
import { advancedSections, basicSections, categories, categoryOf, statuses, statusOf, type ScreenCharacter } from './characterModel';
import { LinkedField } from './LinkedField';
import type { LinkedField as FieldKey } from './seriesLink';
import type { CharacterData } from './useCharacterData';

type TextKey = Exclude<FieldKey, 'age' | 'category' | 'status'>;

export function CharacterEditForm({ data, character }: { data: CharacterData; character: ScreenCharacter }) {
  const t = useTranslations();
  const [advanced, setAdvanced] = useState(false);
  const text = (field: TextKey, labelKey: string = field, area = false) => {
    const Field = area ? TextArea : TextField;
    return (
      <LinkedField data={data} character={character} field={field}>
        <Field
          label={t(`characterDetail.${labelKey}`)}
          placeholder={t(`characterDetail.${labelKey}Placeholder`)}
          value={(character[field] as string | null | undefined) ?? ''}
          onChange={(value) => data.updateCharacterField(field, value)}
        />
      </LinkedField>
    );
  };
  const sectionEditor = (section: (typeof basicSections)[number]) => (
    <CharacterSectionEditor
      key={section.key}
      section={section}
      character={character}
      setCharacter={(next) => data.setSelectedCharacter(next)}
      onAdd={(key, item) => void data.addAttribute(key, item)}
      onRemove={(key, position, id) => void data.removeAttribute(key, position, id)}
    />
  );
  return (
    <div className="flex flex-col gap-4">
      <CollapsibleCard title={t('characterDetail.basicInfo')} icon={UserRound}>
        {text('name')}
        {text('lastName')}
        {text('nickname')}
        <LinkedField data={data} character={character} field="category">
          <SelectField
            label={t('characterDetail.role')}
            value={character.category}
            options={categories.map((value) => ({ value, label: t(`characterCategories.${value}`) }))}
            onChange={(value) => data.setSelectedCharacter((current) => ({ ...current, category: categoryOf(value) }))}
          />
        </LinkedField>
        {text('title')}
        {text('gender')}
        <LinkedField data={data} character={character} field="age">
          <NumberField
            label={t('characterDetail.age')}
            placeholder={t('characterDetail.agePlaceholder')}
            value={character.age}
            onChange={(age) => data.setSelectedCharacter((current) => ({ ...current, age }))}
          />
        </LinkedField>
      </CollapsibleCard>
      <CollapsibleCard title={t('characterDetail.historySection')} icon={BookOpen}>
        {text('biography', 'biography', true)}
        {text('history', 'history', true)}
        {text('role', 'roleFull', true)}
      </CollapsibleCard>
      {basicSections.map(sectionEditor)}
      <AdvancedModeBar advanced={advanced} onToggle={() => setAdvanced(!advanced)} />
      {advanced && (
        <>
          <CollapsibleCard title={t('characterDetail.identitySection')} icon={IdCard}>
            {text('species')}
            {text('nationality')}
            <LinkedField data={data} character={character} field="status">
              <SelectField
                label={t('characterDetail.status')}
                value={character.status}
                options={statuses.map((value) => ({ value, label: t(`characterStatus.${value}`) }))}
                onChange={(value) => data.setSelectedCharacter((current) => ({ ...current, status: statusOf(value) }))}
              />
            </LinkedField>
            {text('residence')}
          </CollapsibleCard>
          <CollapsibleCard title={t('characterDetail.voiceSection')} icon={Mic}>
            {text('speechPattern', 'speechPattern', true)}
            {text('catchphrase')}
          </CollapsibleCard>
          <CollapsibleCard title={t('characterDetail.authorSection')} icon={Feather}>
            {text('notes', 'notes', true)}
            {text('color', 'colorLabel')}
          </CollapsibleCard>
          {advancedSections.map(sectionEditor)}
        </>
      )}
    </div>
  );
}
