// The locations page of the book and series settings: the sections, a
// section's elements and sub-elements, and its edit form.
import { LoaderCircle, MapPin } from 'lucide-react';
import { useState } from 'react';

import { useBook } from '../book/BookContext';
import { EmptyState } from '../components/EmptyState';
import { useTranslations } from '../i18n/useTranslations';
import { DetailHeroSection } from '../story-bible/DetailHeroSection';
import { EntityListItem } from '../story-bible/EntityListItem';
import { AddField, DeleteSection, ImportFromSeries, LocationHeader, SectionEditForm, SubElementIcon, selectedSection } from './locationParts';
import { treeCount, type LocationSection } from './locationModel';
import { useLocations, type EntityType } from './useLocations';

export interface LocationSettingsProps {
  ownerKind: EntityType;
  // The book's or the series' id; the open book's when none is given.
  ownerId?: string;
  // The book's locations switch as the settings dialog holds it; series pages are always on.
  enabled?: boolean;
}

const pinAvatar = (
  <span aria-hidden className="flex h-10 w-10 shrink-0 items-center justify-center rounded-full bg-primary/20 text-primary">
    <MapPin size={18} />
  </span>
);

export function LocationSettings({ ownerKind = 'book', ownerId, enabled }: LocationSettingsProps) {
  const { book } = useBook();
  const data = useLocations({ entityType: ownerKind, entityId: ownerId || book?.bookId || '' });
  const t = useTranslations('locationComponent');
  const [askingDelete, setAskingDelete] = useState(false);

  if (data.isLoading) {
    return (
      <div role="status" aria-busy="true" className="flex justify-center py-16">
        <LoaderCircle size={28} className="animate-spin text-primary" aria-hidden />
      </div>
    );
  }
  const section = selectedSection(data);
  const listShown = data.isSeriesMode || (enabled ?? data.toolEnabled);
  return (
    <div className="flex flex-col gap-4" data-location-page>
      <LocationHeader data={data} onDelete={() => setAskingDelete(true)} />
      {data.viewMode === 'list' && listShown && (
        <>
          <ImportFromSeries data={data} />
          <AddField
            value={data.newSectionName}
            onChange={data.setNewSectionName}
            onAdd={() => void data.addSection()}
            placeholder={t('newSectionPlaceholder')}
            actionLabel={t('addSectionLabel')}
          />
          {data.sections.length === 0 ? (
            <EmptyState icon={MapPin} title={t('noSectionAvailable')} description={t('noSectionDescription')} />
          ) : (
            <div className="flex flex-col gap-2">
              {data.sections.map((item, index) => (
                <EntityListItem
                  key={item.id}
                  avatar={pinAvatar}
                  title={item.name}
                  subtitle={t('elementsCount', { count: treeCount(item) })}
                  onClick={() => data.enterDetailMode(index)}
                />
              ))}
            </div>
          )}
        </>
      )}
      {data.viewMode === 'detail' && section && <SectionDetail section={section} />}
      {data.viewMode === 'edit' && section && <SectionEditForm data={data} section={section} />}
      {askingDelete && <DeleteSection data={data} onClose={() => setAskingDelete(false)} />}
    </div>
  );
}

function SectionDetail({ section }: { section: LocationSection }) {
  const t = useTranslations('locationComponent');
  return (
    <div className="flex flex-col gap-4">
      <DetailHeroSection icon={MapPin} title={section.name}>
        <span className="text-sm text-text-secondary">{t('elementsCount', { count: section.elements.length })}</span>
      </DetailHeroSection>
      {section.elements.length === 0 ? (
        <EmptyState icon={MapPin} title={t('noElementAvailable')} description={t('editToAdd')} />
      ) : (
        <div className="grid grid-cols-1 gap-3 md:grid-cols-2">
          {section.elements.map((element) => (
            <article key={element.id} className="flex flex-col gap-2 rounded-xl border border-secondary bg-dark-background p-4">
              <h4 className="font-semibold text-text-primary">{element.name}</h4>
              {element.description ? (
                <p className="text-sm whitespace-pre-line text-text-secondary">{element.description}</p>
              ) : (
                <p className="text-sm text-muted italic">—</p>
              )}
              {element.subElements.length > 0 && (
                <>
                  <span className="mt-1 text-xs font-semibold text-text-secondary">
                    {t('subElementsHeading')} ({element.subElements.length})
                  </span>
                  <ul className="flex flex-col gap-1.5">
                    {element.subElements.map((sub) => (
                      <li key={sub.id} className="flex gap-2 text-sm">
                        <SubElementIcon size={14} className="mt-0.5 shrink-0 text-primary" aria-hidden />
                        <span className="flex flex-col">
                          <span className="text-text-primary">{sub.name}</span>
                          {sub.description && <span className="text-xs text-text-secondary">{sub.description}</span>}
                        </span>
                      </li>
                    ))}
                  </ul>
                </>
              )}
            </article>
          ))}
        </div>
      )}
    </div>
  );
}
