import { ArrowLeft } from 'lucide-react';

import { CollapsibleSection } from '../components/CollapsibleSection';
import { FieldRow } from '../components/FieldRow';
import { TextAreaCounter } from '../components/TextAreaCounter';
import { TextInput } from '../components/TextInput';
import { Button } from '../components/Button';
import { GenerationOptions } from '../ai/writing/GenerationOptions';
import { TagSelector, type TagSelection } from '../ai/writing/TagSelector';
import type { BookTags } from '../ai/writing/tagSuggestions';
import { useTranslations } from '../i18n/useTranslations';

export interface RefineFields {
  toneAndAtmosphere: string;
  advancedPrompt: string;
  tags: TagSelection;
  useExplicit: boolean;
  useSmart: boolean;
}

interface Props {
  fields: RefineFields;
  setFields: (next: RefineFields) => void;
  tagOptions: BookTags;
  refining: boolean;
  onRefine: () => void;
  onBack: () => void;
}

// The refine view of the corrector's panel; its labels are French in both
// languages. The panel keeps the fields while it lives.
export function RefineView({ fields, setFields, tagOptions, refining, onRefine, onBack }: Props) {
  const tg = useTranslations('ghostWriter');
  const td = useTranslations('draftCompanion');
  const set = (change: Partial<RefineFields>) => setFields({ ...fields, ...change });
  return (
    <div className="flex flex-col gap-4 p-5" data-testid="refine-view">
      <header className="flex items-center justify-between">
        <h3 className="font-display text-lg">Amélioration de texte</h3>
        <Button variant="ghost" size="sm" icon={ArrowLeft} onClick={onBack}>
          Retour
        </Button>
      </header>
      <CollapsibleSection title="Style d'écriture" variant="card">
        <TextInput value={fields.toneAndAtmosphere} setValue={(event) => set({ toneAndAtmosphere: event.target.value })} placeholder={tg('tonePlaceholder')} label={tg('toneAtmosphere')} />
      </CollapsibleSection>
      <CollapsibleSection title="Tags contextuels" variant="card">
        <TagSelector options={tagOptions} selection={fields.tags} setSelection={(tags) => set({ tags })} />
      </CollapsibleSection>
      <FieldRow
        fieldName="Spécifications"
        input={<TextAreaCounter value={fields.advancedPrompt} setValue={(event) => set({ advancedPrompt: event.target.value })} placeholder="Spécifications particulières pour l'amélioration..." maxLength={600} label="Spécifications" />}
      />
      <GenerationOptions useExplicit={fields.useExplicit} setUseExplicit={(useExplicit) => set({ useExplicit })} useSmart={fields.useSmart} setUseSmart={(useSmart) => set({ useSmart })} />
      <Button fullWidth disabled={refining} isLoading={refining} loadingText={td('refining')} onClick={onRefine}>
        {refining ? td('refining') : td('refine')}
      </Button>
    </div>
  );
}
