// The pieces both location screens share: the header, the import from the
// series, the add fields, the edit form of a section and the delete
// question. `compact` gives the right-bar panel's narrower form.
import { Navigation, Trash2 } from 'lucide-react';

import { ConfirmDialog } from '../components/ConfirmDialog';
import { FieldRow } from '../components/FieldRow';
import { TextInput } from '../components/TextInput';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { SeriesImportSelector } from '../story-bible/SeriesImportSelector';
import { ToolDetailHeader } from '../story-bible/ToolDetailHeader';
import { TextArea } from '../story-bible/fields';
import { importableFrom, type LocationSection } from './locationModel';
import type { LocationData } from './useLocations';

// The icon both screens show beside sub-elements.
export const SubElementIcon = Navigation;

export const selectedSection = (data: LocationData): LocationSection | undefined => data.sections[data.selectedSectionIndex];

// A text field with its add button; `label` names the field above it.
export function AddField({ value, onChange, onAdd, placeholder, actionLabel, label }: {
  value: string; onChange: (value: string) => void; onAdd: () => void; placeholder: string; actionLabel?: string; label?: string;
}) {
  return (
    <FieldRow
      fieldName={label}
      input={<TextInput size="sm" value={value} placeholder={placeholder} setValue={(event) => onChange(event.target.value)} />}
      addButtonCallBack={onAdd}
      addLabel={actionLabel ?? placeholder}
    />
  );
}

export function LocationHeader({ data, onDelete }: { data: LocationData; onDelete: () => void }) {
  const t = useTranslations('locationComponent');
  const section = selectedSection(data);
  const canExport = Boolean(data.bookSeriesId && section && !section.seriesLocationId);
  return (
    <ToolDetailHeader
      viewMode={data.viewMode}
      title={section?.name ?? ''}
      defaultTitle={t('newSection')}
      onBack={data.backToList}
      onEdit={data.enterEditMode}
      onCancel={() => void data.exitEditMode(false)}
      // A series tree has no save road: its edit view only adds and removes.
      onSave={data.canSave ? () => void data.exitEditMode(true) : undefined}
      onDelete={section ? onDelete : undefined}
      showDelete={Boolean(section)}
      onExport={section ? () => void data.exportToSeries(section) : undefined}
      showExport={canExport}
    />
  );
}

// The series locations of the book's series that no section links to.
export function ImportFromSeries({ data }: { data: LocationData }) {
  const ts = useTranslations('seriesImport');
  if (data.isSeriesMode || !data.bookSeriesId) return null;
  const free = importableFrom(data.seriesLocations, data.sections).map(({ id, name }) => ({ id, name }));
  return <SeriesImportSelector label={ts('importFromSeries')} placeholder={ts('selectElement')} availableItems={free} onImport={data.importFromSeries} />;
}

export function DeleteSection({ data, onClose }: { data: LocationData; onClose: () => void }) {
  const tr = useTranslations();
  const section = selectedSection(data);
  if (!section) return null;
  return (
    <ConfirmDialog
      type="danger"
      title={tr('locationComponent.deleteTitle')}
      message={tr('locationComponent.deleteMessage', { name: section.name })}
      confirmText={tr('common.delete')}
      cancelText={tr('common.cancel')}
      onCancel={onClose}
      onConfirm={() => {
        void data.removeSection(section.id);
        onClose();
        data.backToList();
      }}
    />
  );
}

// A name input with its remove button; read-only where nothing can save it.
function NameInput({ value, placeholder, readOnly, onChange, onRemove, removeLabel }: {
  value: string; placeholder: string; readOnly: boolean; onChange: (value: string) => void; onRemove: () => void; removeLabel: string;
}) {
  return (
    <div className="flex items-center gap-2">
      <div className="min-w-0 flex-1">
        <TextInput size="sm" value={value} placeholder={placeholder} readOnly={readOnly} setValue={(event) => onChange(event.target.value)} />
      </div>
      <IconButton icon={Trash2} size="sm" variant="danger" tooltip={removeLabel} onClick={onRemove} />
    </div>
  );
}

export function SectionEditForm({ data, section, compact = false }: { data: LocationData; section: LocationSection; compact?: boolean }) {
  const t = useTranslations('locationComponent');
  const readOnly = !data.canSave;
  return (
    <div className="flex flex-col gap-4">
      {!compact && <h4 className="font-display text-xl text-text-primary">{section.name}</h4>}
      {section.elements.map((element, elementIndex) => (
        <div key={element.id} className="flex flex-col gap-3 rounded-xl border border-secondary bg-dark-background p-3" data-element={element.name}>
          <span className="text-xs font-semibold text-text-secondary">{compact ? t('element') : t('elementName')}</span>
          <NameInput
            value={element.name}
            placeholder={t('elementNamePlaceholder')}
            readOnly={readOnly}
            onChange={(value) => data.updateElement(section.id, elementIndex, 'name', value)}
            onRemove={() => void data.removeElement(section.id, elementIndex)}
            removeLabel={t('removeElement')}
          />
          {readOnly ? (
            element.description && <p className="text-sm whitespace-pre-line text-text-secondary">{element.description}</p>
          ) : (
            <TextArea
              label={t('elementDescriptionPlaceholder')}
              value={element.description}
              placeholder={t('elementDescriptionPlaceholder')}
              onChange={(value) => data.updateElement(section.id, elementIndex, 'description', value)}
            />
          )}
          {element.subElements.length > 0 && <span className="text-xs font-semibold text-text-secondary">{t('subElementsHeading')}</span>}
          {element.subElements.map((sub, subIndex) => (
            <div key={sub.id} className="ml-3 flex flex-col gap-2 border-l-2 border-secondary pl-3">
              <NameInput
                value={sub.name}
                placeholder={t('subElementNamePlaceholder')}
                readOnly={readOnly}
                onChange={(value) => data.updateSubElement(section.id, elementIndex, subIndex, 'name', value)}
                onRemove={() => void data.removeSubElement(section.id, elementIndex, subIndex)}
                removeLabel={t('removeSubElement')}
              />
              {!compact && !readOnly && (
                <TextArea
                  label={t('subElementDescriptionPlaceholder')}
                  value={sub.description}
                  placeholder={t('subElementDescriptionPlaceholder')}
                  onChange={(value) => data.updateSubElement(section.id, elementIndex, subIndex, 'description', value)}
                />
              )}
              {readOnly && sub.description && <p className="text-sm text-text-secondary">{sub.description}</p>}
            </div>
          ))}
          <AddField
            value={data.newSubElementNames[elementIndex] ?? ''}
            onChange={(value) => data.setNewSubElementNames((current) => ({ ...current, [elementIndex]: value }))}
            onAdd={() => void data.addSubElement(section.id, elementIndex)}
            placeholder={t('newSubElementPlaceholder')}
            actionLabel={t('addSubElement')}
          />
        </div>
      ))}
      <AddField
        label={t('addElement')}
        value={data.newElementNames[section.id] ?? ''}
        onChange={(value) => data.setNewElementNames((current) => ({ ...current, [section.id]: value }))}
        onAdd={() => void data.addElement(section.id)}
        placeholder={t('newElementPlaceholder')}
        actionLabel={compact ? undefined : t('addElement')}
      />
    </div>
  );
}
