import { Plus } from 'lucide-react';
import { useId, useState } from 'react';

import { IconButton } from '../layout/IconButton';

interface Props {
  label: string;
  placeholder: string;
  items: { id: string; name: string }[];
  onImport: (id: string) => Promise<void>;
}

// A choice among the series' elements not yet in the book, and the button
// that imports the chosen one. Nothing when there is nothing to import.
export function SeriesImportSelector({ label, placeholder, items, onImport }: Props) {
  const id = useId();
  const [chosen, setChosen] = useState('');
  const [importing, setImporting] = useState(false);
  if (items.length === 0) return null;
  return (
    <div className="flex items-end gap-2 rounded-xl border border-secondary bg-tertiary/40 p-3">
      <div className="flex flex-1 flex-col gap-1">
        <label htmlFor={id} className="text-xs font-medium text-text-secondary">
          {label}
        </label>
        <select
          id={id}
          value={chosen}
          onChange={(e) => setChosen(e.target.value)}
          className="w-full rounded-lg border border-secondary bg-dark-background px-3 py-2 text-sm text-text-primary"
        >
          <option value="">{placeholder}</option>
          {items.map((item) => (
            <option key={item.id} value={item.id}>
              {item.name}
            </option>
          ))}
        </select>
      </div>
      <IconButton
        icon={Plus}
        variant="primary"
        tooltip={label}
        disabled={!chosen || importing}
        onClick={async () => {
          setImporting(true);
          try {
            await onImport(chosen);
          } finally {
            setImporting(false);
            setChosen('');
          }
        }}
      />
    </div>
  );
}
