import { X, type LucideIcon } from 'lucide-react';
import { useState } from 'react';

import { FieldRow } from '../../components/FieldRow';
import { TextInput } from '../../components/TextInput';
import { suggestionsFor, type TagOption } from './tagSuggestions';

interface Props {
  label: string;
  icon: LucideIcon;
  options: TagOption[];
  selected: string[];
  setSelected: (values: string[]) => void;
}

// One kind of tags: a search with at most three suggestions, and the
// chosen tags as chips. Its labels are French in both languages.
export function TagField({ label, icon, options, selected, setSelected }: Props) {
  const [search, setSearch] = useState('');
  const [listShown, setListShown] = useState(false);
  const suggestions = listShown ? suggestionsFor(options, search, selected) : [];
  const choose = (value: string) => {
    if (!selected.includes(value)) setSelected([...selected, value]);
    setSearch('');
    setListShown(false);
  };
  const labelOf = (value: string) => options.find((option) => option.value === value)?.label ?? value;

  return (
    <FieldRow
      fieldName={label}
      icon={icon}
      input={
        <div className="relative flex flex-col gap-2">
          <TextInput
            value={search}
            label={label}
            placeholder="Rechercher et ajouter..."
            size="sm"
            setValue={(event) => {
              setSearch(event.target.value);
              setListShown(event.target.value.trim() !== '');
            }}
            onFocus={() => setListShown(search.trim() !== '')}
          />
          {suggestions.length > 0 && (
            <ul role="listbox" aria-label={label} className="absolute top-9 z-10 w-full rounded-lg border border-secondary bg-tertiary py-1 shadow-lg">
              {suggestions.map((option) => (
                <li key={option.value} role="option" aria-selected={false}>
                  <button type="button" onClick={() => choose(option.value)} className="w-full cursor-pointer px-3 py-1.5 text-left text-sm hover:bg-secondary">
                    {option.label}
                  </button>
                </li>
              ))}
            </ul>
          )}
          <div className="flex flex-wrap gap-1.5">
            {selected.length === 0 && <span className="text-xs text-muted">Aucun élément ajouté</span>}
            {selected.map((value) => (
              <span key={value} className="inline-flex items-center gap-1 rounded-full bg-primary/15 px-2 py-0.5 text-xs text-primary">
                {labelOf(value)}
                <button type="button" aria-label={`× ${labelOf(value)}`} onClick={() => setSelected(selected.filter((each) => each !== value))} className="cursor-pointer">
                  <X size={12} aria-hidden />
                </button>
              </span>
            ))}
          </div>
        </div>
      }
    />
  );
}
