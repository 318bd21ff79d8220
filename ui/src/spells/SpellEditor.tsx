// The spells panel of the right bar: a narrow list with tag pills, a short
// detail and the edit form of the open book's spells.
import { Plus, Tag as TagIcon, WandSparkles } from 'lucide-react';
import { useState } from 'react';

import { useBook } from '../book/BookContext';
import { useTranslations, type TranslationKey } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { dynamicBorderLeftClass } from '../story-bible/dynamicStyles';
import { EntityListItem } from '../story-bible/EntityListItem';
import type { SpellForm } from '../story-bible/spellForm';
import { TagChip } from '../story-bible/TagChip';
import { SpellEditForm } from './SpellEditForm';
import { chosenTags, matchesFilter, powerLevelLabel } from './spellModel';
import { RowTags, SpellAvatar, SpellFrame, SpellImport } from './spellParts';
import { useSpells, type SpellData } from './useSpells';

export function SpellEditor() {
  const { book } = useBook();
  const data = useSpells('book', book?.bookId ?? '');
  const selected = data.selectedSpell;
  return (
    <SpellFrame data={data} compact>
      {data.viewMode === 'list' && (
        <>
          <SpellImport data={data} />
          <PanelList data={data} />
        </>
      )}
      {data.viewMode === 'detail' && selected && <PanelDetail data={data} spell={selected} />}
      {data.viewMode === 'edit' && selected && <SpellEditForm data={data} spell={selected} compact />}
    </SpellFrame>
  );
}

const pill = 'rounded-full border px-2.5 py-0.5 text-xs';
const pillOn = 'border-primary bg-primary text-text-primary';
const pillOff = 'border-secondary bg-dark-background text-text-secondary hover:bg-secondary';

function PanelList({ data }: { data: SpellData }) {
  const t = useTranslations();
  const [search, setSearch] = useState('');
  const [tagFilter, setTagFilter] = useState<string | null>(null);
  const shown = data.spells.filter((spell) => matchesFilter(spell, search, tagFilter));
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center gap-2">
        <input
          aria-label={t('spellList.search')}
          placeholder={t('spellList.search')}
          value={search}
          onChange={(event) => setSearch(event.target.value)}
          className="min-w-0 flex-1 rounded-lg border border-secondary bg-dark-background px-3 py-1.5 text-sm text-text-primary placeholder:text-muted"
        />
        <IconButton icon={Plus} variant="primary" size="sm" tooltip={t('spellList.add')} onClick={data.addNewSpell} />
      </div>
      <div className="flex flex-wrap gap-1">
        <button type="button" className={`${pill} ${tagFilter === null ? pillOn : pillOff}`} onClick={() => setTagFilter(null)}>
          {t('spellList.allTags')}
        </button>
        {data.tags.slice(0, 4).map((tag) => {
          const on = tagFilter === tag.id;
          const edge = !on && tag.color ? dynamicBorderLeftClass(tag.color) : '';
          return (
            <button key={tag.id} type="button" className={`${pill} ${on ? pillOn : pillOff} ${edge}`} onClick={() => setTagFilter(on ? null : tag.id)}>
              {tag.name}
            </button>
          );
        })}
        <button type="button" className={`${pill} ${pillOff} inline-flex items-center gap-1`} onClick={() => data.setShowTagManager(true)}>
          <TagIcon size={11} aria-hidden />
          {t('spellList.manageTags')}
        </button>
      </div>
      {shown.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-6 text-center">
          <span className="flex h-14 w-14 items-center justify-center rounded-full bg-primary/15 text-primary">
            <WandSparkles size={26} aria-hidden />
          </span>
          <h4 className="text-sm font-semibold text-text-primary">{t('spellList.noSpells')}</h4>
          <p className="text-xs text-muted">{t('spellList.noSpellsDescription')}</p>
        </div>
      ) : (
        <div className="flex flex-col gap-1">
          {shown.map((spell) => (
            <EntityListItem
              key={spell.id}
              size="sm"
              variant="transparent"
              avatar={<SpellAvatar small />}
              title={spell.name}
              subtitle={spell.description}
              extra={<RowTags tags={spell.tags} shown={2} pill />}
              onClick={() => void data.enterDetailMode(spell)}
            />
          ))}
        </div>
      )}
    </div>
  );
}

function PanelDetail({ data, spell }: { data: SpellData; spell: SpellForm }) {
  const t = useTranslations();
  const tags = chosenTags(data.tags, spell.tags);
  const level = spell.powerLevel && spell.powerLevel !== 'none' ? powerLevelLabel(spell.powerLevel, t) : '';
  const rows: [TranslationKey, string][] = [
    ['spellDetail.description', spell.description],
    ['spellDetail.appearance', spell.appearance],
    ['spellDetail.powerLevel', level],
    ['spellDetail.components', spell.components ?? ''],
    ['spellDetail.limitations', spell.limitations ?? ''],
    ['spellDetail.notes', spell.notes ?? ''],
  ];
  return (
    <div className="flex flex-col gap-3">
      <h4 className="font-display text-lg text-text-primary">{spell.name}</h4>
      {rows
        .filter(([, value]) => value !== '')
        .map(([label, value]) => (
          <div key={label}>
            <div className="text-xs font-medium text-text-secondary">{t(label)}</div>
            <div className="whitespace-pre-wrap text-sm text-text-primary">{value}</div>
          </div>
        ))}
      {tags.length > 0 && (
        <div>
          <div className="text-xs font-medium text-text-secondary">{t('spellDetail.tags')}</div>
          <div className="mt-1 flex flex-wrap gap-1">
            {tags.map((tag) => (
              <TagChip key={tag.id} tag={tag} size="sm" />
            ))}
          </div>
        </div>
      )}
    </div>
  );
}
