// The edit form of both spell screens: cards on the settings page, plain
// blocks with small headings in the panel. Every field but the tags sits in
// the series field wrapper of its linked series spell.
import { type LucideIcon, Puzzle, StickyNote, Tag as TagIcon, TriangleAlert, WandSparkles, Zap } from 'lucide-react';
import type { ReactNode } from 'react';

import { CollapsibleSection } from '../components/CollapsibleSection';
import { useTranslations } from '../i18n/useTranslations';
import { SelectField, TextArea, TextField } from '../story-bible/fields';
import { spellPowerLevelOptions, type SpellForm } from '../story-bible/spellForm';
import { SyncFieldWrapper } from '../story-bible/SyncFieldWrapper';
import { SpellTagPicker } from './SpellTagPicker';
import type { SpellData } from './useSpells';

type TextKey = 'name' | 'description' | 'appearance';
type OptionalKey = 'components' | 'limitations' | 'notes';
type LinkedKey = TextKey | OptionalKey | 'powerLevel';

function Card({ compact, title, icon, children }: { compact: boolean; title: string; icon: LucideIcon; children: ReactNode }) {
  if (!compact) {
    return (
      <CollapsibleSection variant="card" title={title} icon={icon} defaultOpen>
        {children}
      </CollapsibleSection>
    );
  }
  return (
    <div className="flex flex-col gap-2">
      <h5 className="text-xs font-semibold uppercase tracking-wide text-muted">{title}</h5>
      {children}
    </div>
  );
}

// The value compared with the series spell's: "none" for no power level,
// the empty text for no text.
function linkedValue(source: Partial<Record<LinkedKey, string | null>> | null | undefined, field: LinkedKey): string {
  const value = source?.[field];
  if (field === 'powerLevel') return value || 'none';
  return value ?? '';
}

export function SpellEditForm({ data, spell, compact = false }: { data: SpellData; spell: SpellForm; compact?: boolean }) {
  const t = useTranslations();
  const series = data.selectedSeriesSpell;
  const linked = (field: LinkedKey, child: ReactNode) => (
    <SyncFieldWrapper
      seriesElementId={spell.seriesSpellId}
      seriesValue={linkedValue(series, field)}
      currentValue={linkedValue(spell, field)}
      bookElementId={spell.id ?? ''}
      field={field}
      elementType="spell"
      onDownload={() => {
        const value = series?.[field] ?? null;
        if (field === 'name' || field === 'description' || field === 'appearance') data.updateSpellField(field, value ?? '');
        else data.updateSpellField(field, value);
      }}
      onSyncComplete={() => void data.handleSyncComplete()}
    >
      {child}
    </SyncFieldWrapper>
  );
  const text = (field: TextKey, area: boolean) => {
    const Field = area ? TextArea : TextField;
    return linked(
      field,
      <Field
        label={t(`spellDetail.${field}`)}
        placeholder={t(`spellDetail.${field}Placeholder`)}
        value={spell[field]}
        onChange={(value) => data.updateSpellField(field, value)}
      />,
    );
  };
  // An emptied text is no text.
  const optional = (field: OptionalKey) =>
    linked(
      field,
      <TextArea
        label={t(`spellDetail.${field}`)}
        placeholder={t(`spellDetail.${field}Placeholder`)}
        value={spell[field] ?? ''}
        onChange={(value) => data.updateSpellField(field, value === '' ? null : value)}
      />,
    );

  return (
    <div className="flex flex-col gap-4">
      <Card compact={compact} title={t('spellDetail.basicInfo')} icon={WandSparkles}>
        {text('name', false)}
        {text('description', true)}
        {text('appearance', true)}
      </Card>
      <Card compact={compact} title={t('spellDetail.tags')} icon={TagIcon}>
        <SpellTagPicker
          tags={data.tags}
          chosen={spell.tags}
          onChange={(ids) => data.updateSpellField('tags', ids)}
          createTag={data.createTag}
        />
      </Card>
      <Card compact={compact} title={t('spellDetail.powerLevel')} icon={Zap}>
        {linked(
          'powerLevel',
          <SelectField
            label={t('spellDetail.powerLevel')}
            value={spell.powerLevel ?? 'none'}
            options={spellPowerLevelOptions.map((option) => ({ value: option.value, label: t(option.label) }))}
            onChange={(value) => data.updateSpellField('powerLevel', value === 'none' ? null : value)}
          />,
        )}
      </Card>
      <Card compact={compact} title={t('spellDetail.components')} icon={Puzzle}>
        {optional('components')}
      </Card>
      <Card compact={compact} title={t('spellDetail.limitations')} icon={TriangleAlert}>
        {optional('limitations')}
      </Card>
      <Card compact={compact} title={t('spellDetail.notes')} icon={StickyNote}>
        {optional('notes')}
      </Card>
    </div>
  );
}
