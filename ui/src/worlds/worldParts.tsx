// What the world page and the world panel share: the header, the import
// box, the six world fields with their series push, the section editors
// under the world context, and the loading state.
import { LoaderCircle } from 'lucide-react';
import { Fragment, type ReactNode } from 'react';

import { useTranslations, type TranslationKey } from '../i18n/useTranslations';
import { TextArea, TextField } from '../story-bible/fields';
import { SeriesImportSelector } from '../story-bible/SeriesImportSelector';
import { SyncFieldWrapper } from '../story-bible/SyncFieldWrapper';
import { ToolDetailHeader } from '../story-bible/ToolDetailHeader';
import type { WorldsData } from './useWorlds';
import { WorldElement } from './WorldElement';
import { worldSections, type WorldSection } from './worldSections';
import { WorldsContext } from './WorldsContext';
import type { ScreenWorld, WorldText } from './worldModel';

export function Loading({ small = false }: { small?: boolean }) {
  return (
    <div role="status" aria-busy="true" className={`flex justify-center ${small ? 'py-6' : 'py-16'}`}>
      <LoaderCircle size={small ? 18 : 28} className="animate-spin text-primary" aria-hidden />
    </div>
  );
}

// Export is offered for a world of a book with a series that is not linked yet.
export function WorldHeader({ data }: { data: WorldsData }) {
  const t = useTranslations();
  const selected = data.selectedWorld;
  return (
    <ToolDetailHeader
      viewMode={data.viewMode}
      title={selected?.name ?? ''}
      defaultTitle={t('worldSetting.newWorld')}
      isNew={false}
      onBack={data.backToList}
      onEdit={data.enterEditMode}
      onSave={() => void data.exitEditMode(true)}
      onCancel={() => void data.exitEditMode(false)}
      showDelete={false}
      showExport={Boolean(data.bookSeriesId && selected && !selected.seriesWorldId)}
      onExport={() => void data.exportToSeries()}
    />
  );
}

// The series worlds no world of the book links to, offered for import.
export function WorldImport({ data }: { data: WorldsData }) {
  const t = useTranslations();
  if (data.isSeriesMode || !data.bookSeriesId) return null;
  return (
    <SeriesImportSelector
      label={t('seriesImport.importFromSeries')}
      placeholder={t('seriesImport.selectElement')}
      availableItems={data.importableSeriesWorlds.map((world) => ({ id: world.id, name: world.name }))}
      onImport={data.importFromSeries}
    />
  );
}

const fieldTexts: Record<WorldText, { label: TranslationKey; placeholder: TranslationKey; long: boolean }> = {
  name: { label: 'worldSetting.worldName', placeholder: 'worldSetting.worldNamePlaceholder', long: false },
  history: { label: 'worldSetting.worldHistory', placeholder: 'worldSetting.worldHistoryPlaceholder', long: true },
  politics: { label: 'worldSetting.politics', placeholder: 'worldSetting.politicsPlaceholder', long: true },
  economy: { label: 'worldSetting.economy', placeholder: 'worldSetting.economyPlaceholder', long: true },
  religion: { label: 'worldSetting.religion', placeholder: 'worldSetting.religionPlaceholder', long: true },
  languages: { label: 'worldSetting.languages', placeholder: 'worldSetting.languagesPlaceholder', long: true },
};

// One of the six world fields, linked to the series world's when the world has one.
export function WorldField({ data, world, field }: { data: WorldsData; world: ScreenWorld; field: WorldText }) {
  const t = useTranslations();
  const seriesWorld = data.getSeriesWorldForCurrentWorld();
  const { label, placeholder, long } = fieldTexts[field];
  const Input = long ? TextArea : TextField;
  return (
    <SyncFieldWrapper
      seriesElementId={world.seriesWorldId}
      seriesValue={seriesWorld?.[field] ?? ''}
      currentValue={world[field] ?? ''}
      bookElementId={world.id}
      field={field}
      elementType="world"
      onDownload={() => data.updateWorldField(field, seriesWorld?.[field] ?? '')}
      onSyncComplete={() => void data.refreshSeriesWorlds()}
    >
      <Input label={t(label)} placeholder={t(placeholder)} value={world[field]} onChange={(value) => data.updateWorldField(field, value)} />
    </SyncFieldWrapper>
  );
}

// The world context for the section editors of a form. The panel edits
// only the open book's worlds.
export function WorldFormContext({ data, bookOnly = false, children }: { data: WorldsData; bookOnly?: boolean; children: ReactNode }) {
  const value = {
    worlds: data.worlds,
    setWorlds: data.setWorlds,
    selectedWorldIndex: data.selectedWorldIndex,
    isSeriesMode: bookOnly ? false : data.isSeriesMode,
    addElement: data.addElement,
    removeElement: data.removeElement,
  };
  return <WorldsContext.Provider value={value}>{children}</WorldsContext.Provider>;
}

// Each section's editor inside the frame the caller gives it.
export function SectionEditors({ frame }: { frame: (section: WorldSection, editor: ReactNode) => ReactNode }) {
  return (
    <>
      {worldSections.map((section) => (
        <Fragment key={section.key}>{frame(section, <WorldElement sectionLabel={section.title} sectionType={section.key} />)}</Fragment>
      ))}
    </>
  );
}

export const matchesSearch = (world: ScreenWorld, search: string) => world.name.toLowerCase().includes(search.toLowerCase());
