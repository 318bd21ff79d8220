// The worlds page of the book and series settings: the list with its add
// field, a world's detail and its edit form.
import { BookOpen, Church, Coins, Globe, Landmark, Languages, ScrollText, Search, type LucideIcon } from 'lucide-react';
import { useState } from 'react';

import { useBook } from '../book/BookContext';
import { CollapsibleSection } from '../components/CollapsibleSection';
import { EmptyState } from '../components/EmptyState';
import { FieldRow } from '../components/FieldRow';
import { IconBadge } from '../components/IconBadge';
import { TextInput } from '../components/TextInput';
import { useTranslations, type TranslationKey } from '../i18n/useTranslations';
import { DetailHeroSection } from '../story-bible/DetailHeroSection';
import { EntityListItem } from '../story-bible/EntityListItem';
import { useWorlds, type EntityType, type WorldsData } from './useWorlds';
import { Loading, SectionEditors, WorldField, WorldFormContext, WorldHeader, WorldImport, matchesSearch } from './worldParts';
import { worldSections } from './worldSections';
import { excerpt, type ScreenWorld } from './worldModel';

export interface WorldSettingsProps {
  ownerKind: EntityType;
  // The book's or the series' id; the open book's when none is given.
  ownerId?: string;
  // The book's worlds switch as the settings page holds it; series pages are always on.
  enabled?: boolean;
}

export function WorldSettings({ ownerKind, ownerId, enabled }: WorldSettingsProps) {
  const { book } = useBook();
  const data = useWorlds(ownerKind, ownerId || book?.bookId || '');
  if (data.isLoading) return <Loading />;
  const selected = data.selectedWorld;
  const listShown = data.isSeriesMode || (enabled ?? data.toolEnabled);
  return (
    <div className="flex flex-col gap-4">
      <WorldHeader data={data} />
      {data.viewMode === 'list' && listShown && (
        <>
          <WorldImport data={data} />
          <WorldList data={data} />
        </>
      )}
      {data.viewMode === 'detail' && selected && <WorldDetail world={selected} />}
      {data.viewMode === 'edit' && selected && <WorldEditForm data={data} world={selected} />}
    </div>
  );
}

function WorldList({ data }: { data: WorldsData }) {
  const t = useTranslations('worldSetting');
  const [search, setSearch] = useState('');
  const shown = data.worlds.filter((world) => matchesSearch(world, search));
  return (
    <div className="flex flex-col gap-4">
      <div className="relative">
        <Search size={16} className="absolute left-3 top-1/2 -translate-y-1/2 text-muted" aria-hidden />
        <input
          aria-label={t('search')}
          placeholder={t('search')}
          value={search}
          onChange={(event) => setSearch(event.target.value)}
          className="input-base rounded-xl py-2.5 pl-9 pr-4 text-sm"
        />
      </div>
      <FieldRow
        fieldName={t('addWorldLabel')}
        icon={Globe}
        input={<TextInput value={data.newWorldName} placeholder={t('newWorldPlaceholder')} setValue={(event) => data.setNewWorldName(event.target.value)} />}
        addButtonCallBack={() => void data.addNewWorld()}
        addLabel={t('addWorldLabel')}
      />
      {shown.length === 0 ? (
        <EmptyState icon={Globe} title={t('noWorldAvailable')} description={t('noWorldDescription')} />
      ) : (
        <div className="flex flex-col gap-2">
          {shown.map((world) => (
            <EntityListItem
              key={world.id}
              avatar={<IconBadge icon={Globe} size="sm" shape="rounded" />}
              title={world.name}
              subtitle={world.history ? excerpt(world.history, 60) : undefined}
              onClick={() => data.enterDetailMode(world.id)}
            />
          ))}
        </div>
      )}
    </div>
  );
}

function ReadOnlyField({ icon: Icon, label, value }: { icon: LucideIcon; label: string; value: string }) {
  return (
    <div className="flex flex-col gap-1 rounded-xl bg-dark-background p-4">
      <span className="flex items-center gap-2 text-xs font-semibold text-text-secondary">
        <Icon size={14} className="text-primary" aria-hidden />
        {label}
      </span>
      {value ? (
        <p className="whitespace-pre-wrap text-sm text-text-primary">{value}</p>
      ) : (
        <p className="text-sm italic text-muted">—</p>
      )}
    </div>
  );
}

function WorldDetail({ world }: { world: ScreenWorld }) {
  const t = useTranslations('worldSetting');
  return (
    <div className="flex flex-col gap-4">
      <DetailHeroSection icon={Globe} title={world.name || '—'} />
      <ReadOnlyField icon={ScrollText} label={t('worldHistory')} value={world.history} />
      <div className="grid gap-4 md:grid-cols-2">
        <ReadOnlyField icon={Landmark} label={t('politics')} value={world.politics} />
        <ReadOnlyField icon={Coins} label={t('economy')} value={world.economy} />
        <ReadOnlyField icon={Church} label={t('religion')} value={world.religion} />
        <ReadOnlyField icon={Languages} label={t('languages')} value={world.languages} />
      </div>
      {worldSections
        .filter((section) => world[section.key].length > 0)
        .map((section) => (
          <CollapsibleSection key={section.key} variant="card" icon={section.icon} title={section.title}>
            <ul className="flex flex-col gap-2">
              {world[section.key].map((element) => (
                <li key={element.id} className="rounded-lg bg-dark-background px-3 py-2">
                  <div className="text-sm font-semibold text-text-primary">{element.name}</div>
                  {element.description && <p className="line-clamp-3 text-sm text-text-secondary">{element.description}</p>}
                </li>
              ))}
            </ul>
          </CollapsibleSection>
        ))}
    </div>
  );
}

const cards: { title: TranslationKey; icon: LucideIcon; fields: ('name' | 'history' | 'politics' | 'economy' | 'religion' | 'languages')[] }[] = [
  { title: 'worldSetting.basicInfo', icon: Globe, fields: ['name', 'history'] },
  { title: 'worldSetting.politicsEconomy', icon: Landmark, fields: ['politics', 'economy'] },
  { title: 'worldSetting.cultureLanguages', icon: BookOpen, fields: ['religion', 'languages'] },
];

function WorldEditForm({ data, world }: { data: WorldsData; world: ScreenWorld }) {
  const translate = useTranslations();
  return (
    <WorldFormContext data={data}>
      <div className="flex flex-col gap-3">
        {cards.map((card) => (
          <CollapsibleSection key={card.title} variant="card" icon={card.icon} title={translate(card.title)}>
            <div className="flex flex-col gap-3">
              {card.fields.map((field) => (
                <WorldField key={field} data={data} world={world} field={field} />
              ))}
            </div>
          </CollapsibleSection>
        ))}
        <SectionEditors
          frame={(section, editor) => (
            <CollapsibleSection variant="card" icon={section.icon} title={section.title}>
              {editor}
            </CollapsibleSection>
          )}
        />
      </div>
    </WorldFormContext>
  );
}
