import { Boxes, Globe, MapPin, User, type LucideIcon } from 'lucide-react';

import { TagField } from './TagField';
import type { BookTags, TagKind } from './tagSuggestions';

export type TagSelection = Record<TagKind, string[]>;
export const noSelection: TagSelection = { characters: [], locations: [], objects: [], worldElements: [] };

const fields: { kind: TagKind; label: string; icon: LucideIcon }[] = [
  { kind: 'characters', label: 'Personnages', icon: User },
  { kind: 'locations', label: 'Lieux', icon: MapPin },
  { kind: 'objects', label: 'Objets', icon: Boxes },
  { kind: 'worldElements', label: 'Éléments mondiaux', icon: Globe },
];

// The four tag fields of the ghost writer and the refine view; the owner
// loads the book's tags and keeps the selection.
export function TagSelector({ options, selection, setSelection }: { options: BookTags; selection: TagSelection; setSelection: (next: TagSelection) => void }) {
  return (
    <div className="flex flex-col gap-4">
      {fields.map(({ kind, label, icon }) => (
        <TagField
          key={kind}
          label={label}
          icon={icon}
          options={options[kind]}
          selected={selection[kind]}
          setSelected={(values) => setSelection({ ...selection, [kind]: values })}
        />
      ))}
    </div>
  );
}
