// What both spell screens share: the view around the body (loading, the
// header, the tag manager, the delete confirmation), the import choice and
// the tag chips of a list row.
import { LoaderCircle, WandSparkles } from 'lucide-react';
import { useState, type ReactNode } from 'react';

import { ConfirmDialog } from '../components/ConfirmDialog';
import { useTranslations } from '../i18n/useTranslations';
import { SeriesImportSelector } from '../story-bible/SeriesImportSelector';
import { TagChip } from '../story-bible/TagChip';
import type { Tag } from '../story-bible/tagPalette';
import { ToolDetailHeader } from '../story-bible/ToolDetailHeader';
import { SpellTagManager } from './SpellTagManager';
import type { SpellData } from './useSpells';

// The series spells of the book's series no listed spell links to.
export function SpellImport({ data }: { data: SpellData }) {
  const t = useTranslations();
  if (data.isSeriesMode || !data.bookSeriesId) return null;
  const linked = new Set(data.spells.map((spell) => spell.seriesSpellId).filter(Boolean));
  const free = data.seriesSpells.filter((spell) => !linked.has(spell.id)).map(({ id, name }) => ({ id, name }));
  return (
    <SeriesImportSelector
      availableItems={free}
      onImport={data.importFromSeries}
      placeholder={t('seriesImport.selectElement')}
      label={t('seriesImport.importFromSeries')}
    />
  );
}

// The first `shown` tags of a row, then "+N" for the rest.
export function RowTags({ tags, shown, pill = false }: { tags: Tag[]; shown: number; pill?: boolean }) {
  if (tags.length === 0) return null;
  return (
    <span className="flex shrink-0 flex-wrap items-center justify-end gap-1">
      {tags.slice(0, shown).map((tag, index) => (
        <TagChip key={`${tag.id}-${index}`} tag={tag} size="sm" />
      ))}
      {tags.length > shown && (
        <span className={`bg-secondary px-2 py-0.5 text-xs text-muted ${pill ? 'rounded-full' : 'rounded'}`}>+{tags.length - shown}</span>
      )}
    </span>
  );
}

interface FrameProps {
  data: SpellData;
  compact?: boolean;
  // The body of the list, detail and edit views.
  children: ReactNode;
}

// Loading, then the header over the tag manager or the screen's body, and
// the delete confirmation.
export function SpellFrame({ data, compact = false, children }: FrameProps) {
  const t = useTranslations();
  const [askingDelete, setAskingDelete] = useState(false);
  if (data.isLoading) {
    return (
      <div role="status" aria-busy="true" className={`flex justify-center ${compact ? 'py-6' : 'py-16'}`}>
        <LoaderCircle size={compact ? 18 : 28} className="animate-spin text-primary" aria-hidden />
      </div>
    );
  }
  const selected = data.selectedSpell;
  const managing = data.showTagManager;
  return (
    <div className={`flex flex-col ${compact ? 'gap-3 p-3' : 'gap-4'}`}>
      <ToolDetailHeader
        viewMode={managing ? 'detail' : data.viewMode}
        title={managing ? t('spellTagManager.title') : (selected?.name ?? '')}
        defaultTitle={managing ? t('spellTagManager.title') : t('spellDetail.newSpell')}
        isNew={selected?.id === null}
        onBack={managing ? () => data.setShowTagManager(false) : data.backToList}
        onEdit={managing ? undefined : data.enterEditMode}
        onSave={() => void data.exitEditMode(true)}
        onCancel={() => void data.exitEditMode(false)}
        onDelete={managing ? undefined : () => setAskingDelete(true)}
        onExport={() => void data.exportToSeries()}
        showExport={!managing && Boolean(data.bookSeriesId && selected?.id && !selected.seriesSpellId)}
        showDelete={!managing && Boolean(selected?.id)}
      />
      {managing ? (
        <SpellTagManager tags={data.tags} onCreateTag={data.createTag} onUpdateTag={data.updateTag} onDeleteTag={data.deleteTag} />
      ) : (
        children
      )}
      {askingDelete && selected?.id && (
        <ConfirmDialog
          type="danger"
          title={t('spellDetail.deleteTitle')}
          message={t('spellDetail.deleteMessage', { name: selected.name })}
          confirmText={t('common.delete')}
          cancelText={t('common.cancel')}
          onCancel={() => setAskingDelete(false)}
          onConfirm={async () => {
            await data.deleteSpell(selected.id!);
            setAskingDelete(false);
            data.backToList();
          }}
        />
      )}
    </div>
  );
}

export function SpellAvatar({ small = false }: { small?: boolean }) {
  return (
    <span className={`flex shrink-0 items-center justify-center rounded-full bg-primary/15 text-primary ${small ? 'h-7 w-7' : 'h-10 w-10'}`}>
      <WandSparkles size={small ? 14 : 18} aria-hidden />
    </span>
  );
}
