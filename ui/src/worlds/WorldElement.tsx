// The editor of one section of the selected world: each element's name
// with its remove button and its description, then a field for a new one.
// Typed texts change the world in memory; the world's save stores them.
// A series world's save stores only its name and texts, so there its
// elements are shown read-only.
import { useState } from 'react';

import { FieldRow } from '../components/FieldRow';
import { TextInput } from '../components/TextInput';
import type { WorldElementList } from '../commands/records/worlds';
import { useTranslations } from '../i18n/useTranslations';
import { replaceAt, type ScreenElement } from './worldModel';
import { useWorldsContext } from './WorldsContext';

interface Props {
  // The section's French title.
  sectionLabel: string;
  sectionType: WorldElementList;
}

export function WorldElement({ sectionLabel, sectionType }: Props) {
  const t = useTranslations('worldElementComponent');
  const common = useTranslations('common');
  const { worlds, setWorlds, selectedWorldIndex, isSeriesMode, addElement, removeElement } = useWorldsContext();
  const [newName, setNewName] = useState('');
  const [adding, setAdding] = useState(false);
  const elements = worlds[selectedWorldIndex]?.[sectionType] ?? [];
  const section = sectionLabel.toLowerCase();

  const change = (position: number, key: keyof ScreenElement, value: string) =>
    setWorlds((list) =>
      replaceAt(list, selectedWorldIndex, (world) => ({
        ...world,
        [sectionType]: world[sectionType].map((element, index) => (index === position ? { ...element, [key]: value } : element)),
      })),
    );

  const add = async () => {
    if (adding) return;
    setAdding(true);
    try {
      if (await addElement(sectionType, sectionLabel, newName)) setNewName('');
    } finally {
      setAdding(false);
    }
  };

  return (
    <div className="flex flex-col gap-3">
      {elements.map((element, position) => (
        <div key={element.id} data-world-element className="flex flex-col gap-2 rounded-xl border border-secondary p-3">
          <FieldRow
            input={
              <TextInput
                value={element.name}
                readOnly={isSeriesMode}
                placeholder={t('namePlaceholder', { section })}
                setValue={(event) => change(position, 'name', event.target.value)}
              />
            }
            removeButtonCallBack={() => void removeElement(sectionType, position)}
            removeLabel={common('delete')}
          />
          <textarea
            rows={2}
            value={element.description}
            readOnly={isSeriesMode}
            aria-label={t('descriptionPlaceholder', { section })}
            placeholder={t('descriptionPlaceholder', { section })}
            onChange={(event) => change(position, 'description', event.target.value)}
            className="input-base rounded-xl px-4 py-2.5 text-sm"
          />
        </div>
      ))}
      <FieldRow
        input={<TextInput value={newName} placeholder={t('newPlaceholder', { section })} setValue={(event) => setNewName(event.target.value)} />}
        addButtonCallBack={() => void add()}
        isAddButtonDisabled={adding}
        addLabel={t('newPlaceholder', { section })}
      />
    </div>
  );
}
