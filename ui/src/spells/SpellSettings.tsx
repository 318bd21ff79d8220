// The spells page of the book and series settings: the list with its
// search and tag filter, a spell's detail and its edit form, the tag
// manager.
import { Eye, Plus, Puzzle, Settings, StickyNote, TriangleAlert, WandSparkles, Zap } from 'lucide-react';
import { useState, type ReactNode } from 'react';

import { EmptyState } from '../components/EmptyState';
import { useBook } from '../book/BookContext';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { DetailHeroSection } from '../story-bible/DetailHeroSection';
import { EntityListItem } from '../story-bible/EntityListItem';
import type { SpellForm } from '../story-bible/spellForm';
import { TagChip } from '../story-bible/TagChip';
import { SpellEditForm } from './SpellEditForm';
import { chosenTags, matchesFilter, powerLevelBadgeLook, powerLevelLabel } from './spellModel';
import { RowTags, SpellAvatar, SpellFrame, SpellImport } from './spellParts';
import { useSpells, type EntityType, type SpellData } from './useSpells';

export interface SpellSettingsProps {
  ownerKind: EntityType;
  // The book's or the series' id; the open book's when none is given.
  ownerId?: string;
  // The book's spells switch as the settings page holds it; series pages are always on.
  enabled?: boolean;
}

export function SpellSettings({ ownerKind, ownerId, enabled }: SpellSettingsProps) {
  const { book } = useBook();
  const data = useSpells(ownerKind, ownerId || book?.bookId || '');
  const selected = data.selectedSpell;
  const listShown = data.isSeriesMode || (enabled ?? data.toolEnabled);
  return (
    <SpellFrame data={data}>
      {data.viewMode === 'list' && listShown && (
        <>
          <SpellImport data={data} />
          <SpellList data={data} />
        </>
      )}
      {data.viewMode === 'detail' && selected && <SpellDetail data={data} spell={selected} />}
      {data.viewMode === 'edit' && selected && <SpellEditForm data={data} spell={selected} />}
    </SpellFrame>
  );
}

function SpellList({ data }: { data: SpellData }) {
  const t = useTranslations();
  const [search, setSearch] = useState('');
  const [tagFilter, setTagFilter] = useState('all');
  const shown = data.spells.filter((spell) => matchesFilter(spell, search, tagFilter === 'all' ? null : tagFilter));
  return (
    <div className="flex flex-col gap-3">
      <div className="flex items-center gap-2">
        <input
          aria-label={t('spellList.search')}
          placeholder={t('spellList.search')}
          value={search}
          onChange={(event) => setSearch(event.target.value)}
          className="min-w-0 flex-1 rounded-lg border border-secondary bg-dark-background px-3 py-2 text-sm text-text-primary placeholder:text-muted"
        />
        <select
          aria-label={t('spellList.allTags')}
          value={tagFilter}
          onChange={(event) => setTagFilter(event.target.value)}
          className="w-[140px] rounded-lg border border-secondary bg-dark-background px-2 py-2 text-sm text-text-primary"
        >
          <option value="all">{t('spellList.allTags')}</option>
          {data.tags.map((tag) => (
            <option key={tag.id} value={tag.id}>
              {tag.name}
            </option>
          ))}
        </select>
        <IconButton icon={Settings} tooltip={t('spellList.manageTags')} onClick={() => data.setShowTagManager(true)} />
        <IconButton icon={Plus} variant="primary" tooltip={t('spellList.add')} onClick={data.addNewSpell} />
      </div>
      {shown.length === 0 ? (
        <EmptyState icon={WandSparkles} title={t('spellList.noSpells')} description={t('spellList.noSpellsDescription')} />
      ) : (
        <div className="flex flex-col gap-2">
          {shown.map((spell) => (
            <EntityListItem
              key={spell.id}
              avatar={<SpellAvatar />}
              title={spell.name}
              subtitle={spell.description}
              extra={<RowTags tags={spell.tags} shown={3} />}
              onClick={() => void data.enterDetailMode(spell)}
            />
          ))}
        </div>
      )}
    </div>
  );
}

function ReadOnly({ icon: Icon, title, value, tone = 'default' }: { icon: typeof Eye; title: string; value: string | null; tone?: 'default' | 'error' }) {
  const box = tone === 'error' ? 'border-error/30 bg-error/10' : 'border-secondary bg-dark-background';
  return (
    <section className={`flex flex-col gap-2 rounded-xl border p-4 ${box}`}>
      <h4 className={`flex items-center gap-2 text-sm font-semibold ${tone === 'error' ? 'text-error' : 'text-text-primary'}`}>
        <Icon size={15} aria-hidden />
        {title}
      </h4>
      {value ? (
        <p className="whitespace-pre-wrap text-sm text-text-secondary">{value}</p>
      ) : (
        <p className="text-sm italic text-muted">—</p>
      )}
    </section>
  );
}

function Columns({ children }: { children: ReactNode }) {
  return <div className="grid grid-cols-1 gap-3 md:grid-cols-2">{children}</div>;
}

function SpellDetail({ data, spell }: { data: SpellData; spell: SpellForm }) {
  const t = useTranslations();
  const tags = chosenTags(data.tags, spell.tags);
  return (
    <div className="flex flex-col gap-3">
      <DetailHeroSection icon={WandSparkles} title={spell.name || '—'}>
        <div className="flex flex-wrap items-center gap-2">
          <span className={`inline-flex items-center gap-1 rounded-full px-2 py-0.5 text-xs font-medium ${powerLevelBadgeLook(spell.powerLevel)}`}>
            <Zap size={12} aria-hidden />
            {powerLevelLabel(spell.powerLevel, t)}
          </span>
          {tags.map((tag) => (
            <TagChip key={tag.id} tag={tag} size="sm" />
          ))}
        </div>
      </DetailHeroSection>
      <Columns>
        <ReadOnly icon={WandSparkles} title={t('spellDetail.description')} value={spell.description} />
        <ReadOnly icon={Eye} title={t('spellDetail.appearance')} value={spell.appearance} />
      </Columns>
      <Columns>
        <ReadOnly icon={Puzzle} title={t('spellDetail.components')} value={spell.components} />
        <ReadOnly icon={TriangleAlert} title={t('spellDetail.limitations')} value={spell.limitations} tone="error" />
      </Columns>
      <ReadOnly icon={StickyNote} title={t('spellDetail.notes')} value={spell.notes} />
    </div>
  );
}
