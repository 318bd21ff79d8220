import { BookOpen, Globe, Info, LoaderCircle, MapPin, Trash2, Users, Wand2 } from 'lucide-react';
import { Suspense, lazy, useEffect, useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { Button } from '../components/Button';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { SectionHeader } from '../components/SectionHeader';
import { SettingsModal } from '../components/SettingsModal';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { useOneSaveAtATime } from '../shared/useOneSaveAtATime';
import { useOperationQueue } from '../sync/SyncContexts';
import { useSeriesCalls } from './useSeriesCalls';

const BasicSeriesInformation = lazy(() => import('./BasicSeriesInformation').then((module) => ({ default: module.BasicSeriesInformation })));
const SeriesBooksManager = lazy(() => import('./SeriesBooksManager').then((module) => ({ default: module.SeriesBooksManager })));
const CharacterSettings = lazy(() => import('../characters/CharacterSettings').then((module) => ({ default: module.CharacterSettings })));
const WorldSettings = lazy(() => import('../worlds/WorldSettings').then((module) => ({ default: module.WorldSettings })));
const LocationSettings = lazy(() => import('../locations/LocationSettings').then((module) => ({ default: module.LocationSettings })));
const SpellSettings = lazy(() => import('../spells/SpellSettings').then((module) => ({ default: module.SpellSettings })));

const pages = [
  { id: 'basic-information', title: 'basicInformation', icon: Info, saves: true },
  { id: 'books', title: 'books', icon: BookOpen, saves: true },
  { id: 'characters', title: 'characters', icon: Users, saves: false },
  { id: 'worlds', title: 'worlds', icon: Globe, saves: false },
  { id: 'locations', title: 'locations', icon: MapPin, saves: false },
  { id: 'spells', title: 'spells', icon: Wand2, saves: false },
] as const;

interface Props {
  seriesId: string;
  // a series kept only in the local database
  localSeries?: boolean;
  onClose: () => void;
}

// The settings of one series: its information, its books and its
// series-wide story bible, and its deletion.
export function SeriesSettings({ seriesId, localSeries = false, onClose }: Props) {
  const t = useTranslations('seriesSetting');
  const to = useTranslations('seriesSettingOption');
  const tb = useTranslations('bookSettingOption');
  const tc = useTranslations('common');
  const tl = useTranslations('bookList');
  const { errorMessage, successMessage } = useAlerts();
  const calls = useSeriesCalls(seriesId, localSeries);
  const [page, setPage] = useState<string>('basic-information');
  const [confirming, setConfirming] = useState(false);
  const saveRef = useRef<(() => Promise<void>) | null>(null);
  const { saving, save } = useOneSaveAtATime(saveRef);
  const current = pages.find((entry) => entry.id === page);
  const { queue, isProcessing } = useOperationQueue();
  const [reloading, setReloading] = useState(false);

  // The window starts again once the local copy has replayed the deletion
  // (a reload would drop it from the queue), or after a few seconds.
  useEffect(() => {
    if (!reloading) return;
    if (queue.length === 0 && !isProcessing) return window.location.reload();
    const timer = window.setTimeout(() => window.location.reload(), 5000);
    return () => window.clearTimeout(timer);
  }, [reloading, queue.length, isProcessing]);

  const remove = async () => {
    try {
      if (await calls.remove()) {
        successMessage(t('deleteSuccess'));
        setReloading(true);
      } else {
        errorMessage(t('deleteError'));
      }
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('deleteError'));
    } finally {
      setConfirming(false);
    }
  };

  const owner = { ownerKind: 'series' as const, ownerId: seriesId };
  return (
    <>
      <SettingsModal
        title={tl('seriesSettings')}
        closeLabel={tc('cancel')}
        pages={pages.map((entry) => ({ id: entry.id, label: t(entry.title), icon: entry.icon }))}
        selected={page}
        onSelect={(id) => {
          saveRef.current = null;
          setPage(id);
        }}
        onClose={onClose}
        sidebarFooter={
          <Button variant="danger" size="sm" fullWidth icon={Trash2} onClick={() => setConfirming(true)}>
            {t('deleteSeries')}
          </Button>
        }
      >
        <div className="sticky top-0 z-10 border-b border-secondary bg-darkest-background/95 px-6 py-4 backdrop-blur">
          <SectionHeader
            title={current ? to(current.title) : ''}
            icon={current?.icon}
            actions={
              current?.saves && (
                <Button size="sm" isLoading={saving} onClick={() => void save()}>
                  {tc('save')}
                </Button>
              )
            }
          />
        </div>
        <div className="px-6 py-5">
          <Suspense fallback={<LoaderCircle size={28} className="mx-auto mt-10 animate-spin text-primary" aria-label="…" />}>
            {page === 'basic-information' && <BasicSeriesInformation calls={calls} saveRef={saveRef} />}
            {page === 'books' && <SeriesBooksManager seriesId={seriesId} calls={calls} saveRef={saveRef} />}
            {page === 'characters' && <CharacterSettings {...owner} />}
            {page === 'worlds' && <WorldSettings {...owner} />}
            {page === 'locations' && <LocationSettings {...owner} />}
            {page === 'spells' && <SpellSettings {...owner} />}
            {!current && <p className="text-text-secondary">{tb('notAvailable')}</p>}
          </Suspense>
        </div>
      </SettingsModal>
      {confirming && (
        <ConfirmDialog
          type="danger"
          title={t('deleteSeries')}
          message={t('deleteConfirmMessage')}
          confirmText={tc('delete')}
          cancelText={tc('cancel')}
          onCancel={() => setConfirming(false)}
          onConfirm={() => void remove()}
        />
      )}
    </>
  );
}
