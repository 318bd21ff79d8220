// The worlds panel of the right bar: a compact list of the open book's
// worlds, a short detail and the edit form laid out as plain blocks.
import { Globe, Plus, Search } from 'lucide-react';
import { useState, type ReactNode } from 'react';

import { useBook } from '../book/BookContext';
import { FieldRow } from '../components/FieldRow';
import { TextInput } from '../components/TextInput';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { EntityListItem } from '../story-bible/EntityListItem';
import { useWorlds, type WorldsData } from './useWorlds';
import { Loading, SectionEditors, WorldField, WorldFormContext, WorldHeader, WorldImport, matchesSearch } from './worldParts';
import { worldSections } from './worldSections';
import { excerpt, type ScreenWorld } from './worldModel';

export function WorldEditor() {
  const { book } = useBook();
  const data = useWorlds('book', book?.bookId ?? '');
  if (data.isLoading) return <Loading small />;
  const selected = data.selectedWorld;
  return (
    <div className="flex flex-col gap-3 p-3">
      <WorldHeader data={data} />
      {data.viewMode === 'list' && <PanelList data={data} />}
      {data.viewMode === 'detail' && selected && <PanelDetail world={selected} />}
      {data.viewMode === 'edit' && selected && <PanelEditForm data={data} world={selected} />}
    </div>
  );
}

function PanelList({ data }: { data: WorldsData }) {
  const t = useTranslations('worldSetting');
  const [search, setSearch] = useState('');
  const [adding, setAdding] = useState(false);
  const shown = data.worlds.filter((world) => matchesSearch(world, search));
  const addAndHide = async () => {
    await data.addNewWorld();
    setAdding(false);
  };
  return (
    <>
      <WorldImport data={data} />
      {adding && (
        <FieldRow
          input={<TextInput size="sm" value={data.newWorldName} placeholder={t('newWorldPlaceholder')} setValue={(event) => data.setNewWorldName(event.target.value)} />}
          addButtonCallBack={() => void addAndHide()}
          addLabel={t('addWorldLabel')}
        />
      )}
      <div className="flex items-center gap-2">
        <div className="relative flex-1">
          <Search size={14} className="absolute left-3 top-1/2 -translate-y-1/2 text-muted" aria-hidden />
          <input
            aria-label={t('search')}
            placeholder={t('search')}
            value={search}
            onChange={(event) => setSearch(event.target.value)}
            className="input-base rounded-lg py-1.5 pl-8 pr-3 text-sm"
          />
        </div>
        <IconButton
          icon={Plus}
          variant="primary"
          size="sm"
          tooltip={t('addWorldLabel')}
          onClick={() => (data.newWorldName.trim() !== '' ? void addAndHide() : setAdding(true))}
        />
      </div>
      <div className="flex flex-col gap-1">
        {shown.map((world) => (
          <EntityListItem
            key={world.id}
            size="sm"
            variant="transparent"
            avatar={
              <span aria-hidden className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-primary/15 text-primary">
                <Globe size={14} />
              </span>
            }
            title={world.name}
            subtitle={world.history ? excerpt(world.history, 50) : undefined}
            onClick={() => data.enterDetailMode(world.id)}
          />
        ))}
      </div>
    </>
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

const Text = ({ value }: { value: string }) => <p className="whitespace-pre-wrap text-sm text-text-primary">{value}</p>;

function PanelDetail({ world }: { world: ScreenWorld }) {
  const t = useTranslations('worldSetting');
  return (
    <div className="flex flex-col gap-3">
      <h4 className="font-display text-lg text-text-primary">{world.name}</h4>
      {world.history && (
        <Block title={t('worldHistory')}>
          <Text value={world.history} />
        </Block>
      )}
      {(world.politics || world.economy) && (
        <Block title={t('politicsEconomy')}>
          {world.politics && <Text value={world.politics} />}
          {world.economy && <Text value={world.economy} />}
        </Block>
      )}
      {(world.religion || world.languages) && (
        <Block title={t('cultureLanguages')}>
          {world.religion && <Text value={world.religion} />}
          {world.languages && <Text value={world.languages} />}
        </Block>
      )}
      {worldSections
        .filter((section) => world[section.key].length > 0)
        .map((section) => (
          <Block key={section.key} title={section.title}>
            {world[section.key].map((element) => (
              <div key={element.id}>
                <div className="text-sm font-semibold text-text-primary">{element.name}</div>
                {element.description && <p className="text-xs text-text-secondary">{element.description}</p>}
              </div>
            ))}
          </Block>
        ))}
    </div>
  );
}

function PanelEditForm({ data, world }: { data: WorldsData; world: ScreenWorld }) {
  const t = useTranslations('worldSetting');
  return (
    <WorldFormContext data={data} bookOnly>
      <div className="flex flex-col gap-4">
        <Block title={t('basicInfo')}>
          <WorldField data={data} world={world} field="name" />
          <WorldField data={data} world={world} field="history" />
        </Block>
        <Block title={t('politicsEconomy')}>
          <WorldField data={data} world={world} field="politics" />
          <WorldField data={data} world={world} field="economy" />
        </Block>
        <Block title={t('cultureLanguages')}>
          <WorldField data={data} world={world} field="religion" />
          <WorldField data={data} world={world} field="languages" />
        </Block>
        <SectionEditors frame={(section, editor) => <Block title={section.title}>{editor}</Block>} />
      </div>
    </WorldFormContext>
  );
}
