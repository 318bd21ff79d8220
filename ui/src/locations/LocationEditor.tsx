// The locations panel of the right bar: the open book's sections with a
// search, a short detail and a short edit form.
import { LoaderCircle, MapPin } from 'lucide-react';
import { useState } from 'react';

import { useBook } from '../book/BookContext';
import { EmptyState } from '../components/EmptyState';
import { useTranslations } from '../i18n/useTranslations';
import { EntityListItem } from '../story-bible/EntityListItem';
import { AddField, DeleteSection, ImportFromSeries, LocationHeader, SectionEditForm, SubElementIcon, selectedSection } from './locationParts';
import { namesMatch, treeCount, type LocationSection } from './locationModel';
import { useLocations, type LocationData } from './useLocations';

export function LocationEditor() {
  const { book } = useBook();
  const data = useLocations({ entityType: 'book', entityId: book?.bookId ?? '' });
  const [askingDelete, setAskingDelete] = useState(false);

  if (data.isLoading) {
    return (
      <div role="status" aria-busy="true" className="flex justify-center py-6">
        <LoaderCircle size={18} className="animate-spin text-primary" aria-hidden />
      </div>
    );
  }
  const section = selectedSection(data);
  return (
    <div className="flex flex-col gap-3 p-3" data-location-panel>
      <LocationHeader data={data} onDelete={() => setAskingDelete(true)} />
      {data.viewMode === 'list' && <PanelList data={data} />}
      {data.viewMode === 'detail' && section && <PanelDetail section={section} />}
      {data.viewMode === 'edit' && section && <SectionEditForm data={data} section={section} compact />}
      {askingDelete && <DeleteSection data={data} onClose={() => setAskingDelete(false)} />}
    </div>
  );
}

function PanelList({ data }: { data: LocationData }) {
  const t = useTranslations('locationComponent');
  const [search, setSearch] = useState('');
  const [adding, setAdding] = useState(false);
  const add = async () => {
    await data.addSection();
    setAdding(false);
  };
  // The search's add button adds what the new-section field holds, else opens it.
  const searchAdd = () => {
    if (data.newSectionName.trim()) void add();
    else setAdding(true);
  };
  // Positions in the whole list, so a click opens the row that was clicked.
  const shown = data.sections.map((section, index) => ({ section, index })).filter(({ section }) => namesMatch(section, search));
  return (
    <>
      <ImportFromSeries data={data} />
      <AddField value={search} onChange={setSearch} onAdd={searchAdd} placeholder={t('search')} actionLabel={t('addSectionLabel')} />
      {adding && (
        <AddField value={data.newSectionName} onChange={data.setNewSectionName} onAdd={() => void add()} placeholder={t('newSectionPlaceholder')} />
      )}
      {data.sections.length === 0 ? (
        <EmptyState icon={MapPin} title={t('noSectionAvailable')} description={t('noSectionDescription')} />
      ) : (
        <div className="flex flex-col gap-1">
          {shown.map(({ section, index }) => (
            <EntityListItem
              key={section.id}
              size="sm"
              variant="transparent"
              avatar={<MapPin size={16} className="shrink-0 text-primary" aria-hidden />}
              title={section.name}
              subtitle={t('elementsCount', { count: treeCount(section) })}
              onClick={() => data.enterDetailMode(index)}
            />
          ))}
        </div>
      )}
    </>
  );
}

function PanelDetail({ section }: { section: LocationSection }) {
  const t = useTranslations('locationComponent');
  return (
    <div className="flex flex-col gap-3">
      <h4 className="font-display text-lg text-text-primary">{section.name}</h4>
      {section.elements.length === 0 && <p className="text-sm text-muted">{t('noElementAvailable')}</p>}
      {section.elements.map((element) => (
        <div key={element.id} className="flex flex-col gap-1 rounded-lg bg-dark-background p-3">
          <span className="text-sm font-semibold text-text-primary">{element.name}</span>
          {element.description && <p className="text-xs whitespace-pre-line text-text-secondary">{element.description}</p>}
          {element.subElements.map((sub) => (
            <div key={sub.id} className="ml-2 flex gap-2 text-xs">
              <SubElementIcon size={12} className="mt-0.5 shrink-0 text-primary" aria-hidden />
              <span className="flex flex-col">
                <span className="text-text-primary">{sub.name}</span>
                {sub.description && <span className="text-text-secondary">{sub.description}</span>}
              </span>
            </div>
          ))}
        </div>
      ))}
    </div>
  );
}
