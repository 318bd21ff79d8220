// The edit form of the settings page: every field in the series field
// wrapper, the section editors, the advanced fields in advanced mode.
import { BookOpen, Feather, IdCard, Mic, UserRound } from 'lucide-react';
import { useState } from 'react';

import { useTranslations } from '../i18n/useTranslations';
import { CollapsibleSection } from '../components/CollapsibleSection';
import { NumberField, SelectField, TextArea, TextField } from '../story-bible/fields';
import { AdvancedModeBar } from './AdvancedModeBar';
import { advancedSections, basicSections, categories, categoryOf, statuses, statusOf, type ScreenCharacter } from './characterModel';
import { LinkedField } from './LinkedField';
import { SectionEditors } from './screenParts';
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
  return (
    <div className="flex flex-col gap-4">
      <CollapsibleSection variant="card" title={t('characterDetail.basicInfo')} icon={UserRound}>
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
      </CollapsibleSection>
      <CollapsibleSection variant="card" title={t('characterDetail.historySection')} icon={BookOpen}>
        {text('biography', 'biography', true)}
        {text('history', 'history', true)}
        {text('role', 'roleFull', true)}
      </CollapsibleSection>
      <SectionEditors data={data} character={character} sections={basicSections} />
      <AdvancedModeBar advanced={advanced} onToggle={() => setAdvanced(!advanced)} />
      {advanced && (
        <>
          <CollapsibleSection variant="card" title={t('characterDetail.identitySection')} icon={IdCard}>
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
          </CollapsibleSection>
          <CollapsibleSection variant="card" title={t('characterDetail.voiceSection')} icon={Mic}>
            {text('speechPattern', 'speechPattern', true)}
            {text('catchphrase')}
          </CollapsibleSection>
          <CollapsibleSection variant="card" title={t('characterDetail.authorSection')} icon={Feather}>
            {text('notes', 'notes', true)}
            {text('color', 'colorLabel')}
          </CollapsibleSection>
          <SectionEditors data={data} character={character} sections={advancedSections} />
        </>
      )}
    </div>
  );
}
