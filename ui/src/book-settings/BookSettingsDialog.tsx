import { LoaderCircle } from 'lucide-react';
import { Suspense, lazy, useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useBook } from '../book/BookContext';
import { Button } from '../components/Button';
import { SectionHeader } from '../components/SectionHeader';
import { SettingsModal } from '../components/SettingsModal';
import { ToggleSwitch } from '../components/ToggleSwitch';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { useOneSaveAtATime } from '../shared/useOneSaveAtATime';
import { pageOf, bookSettingsPages, type SwitchName } from './settingsPages';
import { useBookSettingsCalls } from './useBookSettingsCalls';

const BasicInformationSetting = lazy(() => import('./BasicInformationSetting').then((module) => ({ default: module.BasicInformationSetting })));
const GuideLineSetting = lazy(() => import('./GuideLineSetting').then((module) => ({ default: module.GuideLineSetting })));
const StorySetting = lazy(() => import('../story/StorySetting').then((module) => ({ default: module.StorySetting })));
const SorvaneSetting = lazy(() => import('../ai/SorvaneSetting').then((module) => ({ default: module.SorvaneSetting })));
const ExportSetting = lazy(() => import('../export/ExportSetting').then((module) => ({ default: module.ExportSetting })));
const NoteSettings = lazy(() => import('../notes/NoteSettings').then((module) => ({ default: module.NoteSettings })));
const WorldSettings = lazy(() => import('../worlds/WorldSettings').then((module) => ({ default: module.WorldSettings })));
const LocationSettings = lazy(() => import('../locations/LocationSettings').then((module) => ({ default: module.LocationSettings })));
const CharacterSettings = lazy(() => import('../characters/CharacterSettings').then((module) => ({ default: module.CharacterSettings })));
const SpellSettings = lazy(() => import('../spells/SpellSettings').then((module) => ({ default: module.SpellSettings })));

const noTools = { characters: false, worlds: false, locations: false, spells: false, notes: false };

// The open book's settings: ten pages, the header of each carrying its
// tool's switch and its save button.
export function BookSettingsDialog({ onClose }: { onClose: () => void }) {
  const t = useTranslations();
  const { errorMessage } = useAlerts();
  const { book, setBook } = useBook();
  const calls = useBookSettingsCalls();
  const [pageId, setPageId] = useState('basic-information');
  const saveRef = useRef<(() => Promise<void>) | null>(null);
  const { saving, save } = useOneSaveAtATime(saveRef);
  const page = pageOf(pageId);
  const tool = page?.tool;

  const switchState = (name: SwitchName | undefined) => {
    if (!name || !book) return false;
    return name === 'sorvane' ? book.sorvaneEnabled === true : book.tools?.[name] === true;
  };
  const enabled = switchState(tool);

  const flip = async (next: boolean) => {
    if (!tool || !book) return;
    if (tool === 'sorvane' && calls.isLocal()) return errorMessage(t('bookSettingOption.sorvaneOffline'));
    try {
      if (!(await calls.switchTool(tool, next))) return errorMessage(t('bookSettingOption.unknownError'));
      if (tool === 'sorvane') setBook({ ...book, sorvaneEnabled: next });
      else setBook({ ...book, tools: { ...noTools, ...book.tools, [tool]: next } });
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('bookSettingOption.unknownError'));
    }
  };

  const owner = { ownerKind: 'book' as const, ownerId: book?.bookId ?? '', enabled };
  const id = page?.id;
  return (
    <SettingsModal
      title={t('controllerBar.bookSettings')}
      closeLabel={t('common.cancel')}
      pages={bookSettingsPages.map((entry) => ({ id: entry.id, label: t(entry.label), icon: entry.icon }))}
      selected={page?.id ?? pageId}
      onSelect={(next) => {
        saveRef.current = null;
        setPageId(next);
      }}
      onClose={onClose}
    >
      <div className="sticky top-0 z-10 border-b border-secondary bg-darkest-background/95 px-6 py-4 backdrop-blur">
        <SectionHeader
          title={page ? t(page.title) : ''}
          icon={page?.icon}
          actions={
            <>
              {tool && <ToggleSwitch checked={enabled} label={page ? t(page.label) : undefined} onChange={(next) => void flip(next)} />}
              {page?.saves && (
                <Button size="sm" isLoading={saving} onClick={() => void save()}>
                  {t('common.save')}
                </Button>
              )}
            </>
          }
        />
      </div>
      <div key={pageId} className="px-6 py-5">
        <Suspense fallback={<LoaderCircle size={28} className="mx-auto mt-10 animate-spin text-primary" aria-label="…" />}>
          {id === 'basic-information' && <BasicInformationSetting calls={calls} saveRef={saveRef} />}
          {id === 'guide-line' && <GuideLineSetting calls={calls} saveRef={saveRef} />}
          {id === 'story' && <StorySetting saveRef={saveRef} />}
          {id === 'sorvane' && <SorvaneSetting enabled={enabled} saveRef={saveRef} />}
          {id === 'world' && <WorldSettings {...owner} />}
          {id === 'locations' && <LocationSettings {...owner} />}
          {id === 'characters' && <CharacterSettings {...owner} />}
          {id === 'spells' && <SpellSettings {...owner} />}
          {id === 'notes' && <NoteSettings enabled={enabled} />}
          {id === 'export' && <ExportSetting />}
          {!page && <p className="text-text-secondary">{t('bookSettingOption.notAvailable')}</p>}
        </Suspense>
      </div>
    </SettingsModal>
  );
}
