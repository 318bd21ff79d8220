import { Download } from 'lucide-react';
import { useState } from 'react';

import { FieldRow } from '../components/FieldRow';
import { SelectBox } from '../components/SelectBox';

interface Props {
  availableItems: { id: string; name: string }[];
  onImport: (id: string) => Promise<unknown> | unknown;
  placeholder: string;
  label?: string;
}

// A series element copied into a book, for every story-bible screen: a
// choice of the series' elements not in the book yet and an add button,
// which does nothing while an import runs. Nothing when none is left.
export function SeriesImportSelector({ availableItems, onImport, placeholder, label }: Props) {
  const [chosen, setChosen] = useState('');
  const [running, setRunning] = useState(false);
  if (availableItems.length === 0) return null;

  const run = async () => {
    if (chosen === '' || running) return;
    setRunning(true);
    try {
      await onImport(chosen);
      setChosen('');
    } finally {
      setRunning(false);
    }
  };

  return (
    <div className="flex flex-col gap-3 rounded-xl border border-primary/30 bg-primary/5 p-4">
      {label && (
        <span className="flex items-center gap-2 text-sm font-semibold text-primary">
          <Download size={15} aria-hidden />
          {label}
        </span>
      )}
      <FieldRow
        input={
          <SelectBox
            data={availableItems.map((item) => ({ value: item.id, label: item.name }))}
            defaultValue={chosen}
            placeholder={placeholder}
            label={label ?? placeholder}
            onChangeCallBack={(event) => setChosen(event.target.value === '0' ? '' : event.target.value)}
          />
        }
        addButtonCallBack={() => void run()}
        addLabel={label ?? placeholder}
        isAddButtonDisabled={chosen === '' || running}
      />
    </div>
  );
}
