// The tags of the spell being edited: its chips with their remove buttons,
// a search over the other tags, and the creation of a tag of the typed name
// with a colour of the palette.
import { Plus } from 'lucide-react';
import { useState } from 'react';

import { Button } from '../components/Button';
import { useTranslations } from '../i18n/useTranslations';
import { dynamicBgAlphaClass, dynamicBorderAlphaClass, dynamicTextClass } from '../story-bible/dynamicStyles';
import { TagChip } from '../story-bible/TagChip';
import { Swatches } from '../story-bible/TagManager';
import { defaultTagColor, type Tag } from '../story-bible/tagPalette';
import { chosenTags } from './spellModel';

interface Props {
  tags: Tag[];
  chosen: string[];
  onChange: (ids: string[]) => void;
  createTag: (name: string, color: string) => Promise<Tag | null>;
}

export function SpellTagPicker({ tags, chosen, onChange, createTag }: Props) {
  const t = useTranslations();
  const [search, setSearch] = useState('');
  const [choosingColour, setChoosingColour] = useState(false);
  const [colour, setColour] = useState(defaultTagColor);
  const needle = search.toLowerCase();
  const suggestions = tags.filter((tag) => !chosen.includes(tag.id) && tag.name.toLowerCase().includes(needle));
  const offersCreation = search.trim() !== '' && !tags.some((tag) => tag.name.toLowerCase() === needle);

  const create = async () => {
    const name = search.trim();
    if (!name) return;
    const tag = await createTag(name, colour);
    if (!tag) return;
    onChange([...chosen, tag.id]);
    setSearch('');
    setChoosingColour(false);
    setColour(defaultTagColor);
  };

  return (
    <div className="flex flex-col gap-2">
      {chosen.length > 0 && (
        <div className="flex flex-wrap gap-1">
          {chosenTags(tags, chosen).map((tag) => (
            <TagChip key={tag.id} tag={tag} onRemove={() => onChange(chosen.filter((id) => id !== tag.id))} />
          ))}
        </div>
      )}
      <input
        aria-label={t('spellDetail.addTag')}
        placeholder={t('spellDetail.addTag')}
        value={search}
        onChange={(event) => setSearch(event.target.value)}
        className="w-full rounded-lg border border-secondary bg-dark-background px-3 py-2 text-sm text-text-primary placeholder:text-muted focus:border-primary focus:outline-none"
      />
      {suggestions.length > 0 && (
        <div className="flex flex-wrap gap-1">
          {suggestions.map((tag) => {
            const tint = tag.color || defaultTagColor;
            return (
              <button
                key={tag.id}
                type="button"
                onClick={() => {
                  if (!chosen.includes(tag.id)) onChange([...chosen, tag.id]);
                  setSearch('');
                }}
                className={`inline-flex items-center gap-1 rounded-full border px-2 py-0.5 text-xs ${dynamicBgAlphaClass(tint, '20')} ${dynamicBorderAlphaClass(tint, '50')} ${dynamicTextClass(tag.color || 'var(--color-primary)')}`}
              >
                <Plus size={10} aria-hidden />
                {tag.name}
              </button>
            );
          })}
        </div>
      )}
      {offersCreation && !choosingColour && (
        <Button variant="secondary" size="sm" icon={Plus} onClick={() => setChoosingColour(true)}>
          {t('spellDetail.createTag', { name: search })}
        </Button>
      )}
      {offersCreation && choosingColour && (
        <div className="flex flex-col gap-2 rounded-lg border border-secondary p-3">
          <span className="text-xs text-text-secondary">{t('spellDetail.createTag', { name: search.trim() })}</span>
          <Swatches chosen={colour} onChoose={setColour} />
          <div className="flex justify-end gap-2">
            <Button variant="secondary" size="sm" onClick={() => setChoosingColour(false)}>
              {t('common.cancel')}
            </Button>
            <Button size="sm" onClick={() => void create()}>
              {t('common.confirm')}
            </Button>
          </div>
        </div>
      )}
    </div>
  );
}
