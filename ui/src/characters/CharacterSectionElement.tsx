// The module of the character data: its lists, its section table, the
// new-character template, the data hook and the section editor.
import { Plus, Trash2 } from 'lucide-react';
import { useState } from 'react';

import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';
import { CollapsibleSection } from '../components/CollapsibleSection';
import type { CharacterSection, ScreenCharacter, SectionDefinition } from './characterModel';

export * from './characterModel';
export { useCharacterData, type CharacterData, type EntityType } from './useCharacterData';

interface EditorProps {
  section: SectionDefinition;
  character: ScreenCharacter;
  setCharacter: (character: ScreenCharacter) => void;
  onAdd: (section: CharacterSection, item: { id: string; name: string }) => void;
  onRemove: (section: CharacterSection, position: number, attributeId: string) => void;
}

// The items of one section: each editable in place (the change travels with
// the next save), removable, and a field to add one more.
export function CharacterSectionEditor({ section, character, setCharacter, onAdd, onRemove }: EditorProps) {
  const t = useTranslations('characterSectionElement');
  const [typed, setTyped] = useState('');
  const items = character[section.key] ?? [];
  const add = () => {
    onAdd(section.key, { id: '', name: typed });
    setTyped('');
  };
  return (
    <CollapsibleSection variant="card" title={section.title} icon={section.icon}>
      {items.map((item, position) => (
        <div key={`${item.id ?? ''}-${position}`} className="flex items-center gap-2">
          <input
            aria-label={section.title}
            className="flex-1 rounded-lg border border-secondary bg-dark-background px-3 py-2 text-sm text-text-primary placeholder:text-muted"
            placeholder={section.placeholder}
            value={item.name}
            onChange={(e) => {
              const next = items.map((current, index) => (index === position ? { ...current, name: e.target.value } : current));
              setCharacter({ ...character, [section.key]: next });
            }}
          />
          <IconButton icon={Trash2} variant="danger" size="sm" onClick={() => onRemove(section.key, position, item.id ?? '')} />
        </div>
      ))}
      <div className="flex items-center gap-2">
        <input
          className="flex-1 rounded-lg border border-dashed border-secondary bg-dark-background px-3 py-2 text-sm text-text-primary placeholder:text-muted"
          placeholder={t('newItem', { item: section.title.toLowerCase() })}
          value={typed}
          onChange={(e) => setTyped(e.target.value)}
        />
        <IconButton icon={Plus} variant="primary" size="sm" tooltip={t('newItem', { item: section.title.toLowerCase() })} onClick={add} />
      </div>
    </CollapsibleSection>
  );
}
