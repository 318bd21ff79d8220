// The spell tag manager: the shared tag manager with the spell texts and
// their success toasts.
import { useAlerts } from '../alerts/AlertContext';
import { useTranslations } from '../i18n/useTranslations';
import { TagManager } from '../story-bible/TagManager';
import type { Tag } from '../story-bible/tagPalette';

interface Props {
  tags: Tag[];
  onCreateTag: (name: string, color: string) => Promise<unknown>;
  onUpdateTag: (id: string, name: string, color: string) => Promise<unknown>;
  onDeleteTag: (id: string) => Promise<unknown>;
}

export function SpellTagManager({ tags, onCreateTag, onUpdateTag, onDeleteTag }: Props) {
  const t = useTranslations();
  const alerts = useAlerts();
  return (
    <TagManager
      tags={tags}
      onCreateTag={onCreateTag}
      onUpdateTag={onUpdateTag}
      onDeleteTag={onDeleteTag}
      onSuccessAdd={() => alerts.successMessage(t('spellTagManager.successAdd'))}
      onSuccessUpdate={() => alerts.successMessage(t('spellTagManager.successUpdate'))}
      onSuccessDelete={() => alerts.successMessage(t('spellTagManager.successDelete'))}
      addTagTitle={t('spellTagManager.addTag')}
      tagNameLabel={t('spellTagManager.tagName')}
      tagNamePlaceholder={t('spellTagManager.tagNamePlaceholder')}
      tagColorLabel={t('spellTagManager.tagColor')}
      noTagsLabel={t('spellTagManager.noTags')}
      editTagTitle={t('spellTagManager.editTag')}
      previewLabel={t('spellTagManager.preview')}
      deleteTagTitle={t('spellTagManager.deleteTagTitle')}
      deleteLabel={t('spellTagManager.delete')}
      confirmDeleteMessage={t('spellTagManager.confirmDelete')}
      confirmText={t('common.confirm')}
      cancelText={t('common.cancel')}
    />
  );
}
