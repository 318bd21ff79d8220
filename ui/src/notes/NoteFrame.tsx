// What both note screens share: the header by view, the deletion question
// and the tag manager with the note texts.
import { LoaderCircle } from 'lucide-react';

import { useAlerts } from '../alerts/AlertContext';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { useTranslations } from '../i18n/useTranslations';
import { TagManager } from '../story-bible/TagManager';
import { ToolDetailHeader } from '../story-bible/ToolDetailHeader';
import type { NotesData } from './useNotes';

export function NotesSpinner({ small = false }: { small?: boolean }) {
  return (
    <div role="status" aria-busy="true" className={`flex justify-center ${small ? 'py-6' : 'py-16'}`}>
      <LoaderCircle size={small ? 18 : 28} className="animate-spin text-primary" aria-hidden />
    </div>
  );
}

export function NoteHeader({ data, onDelete }: { data: NotesData; onDelete: () => void }) {
  const t = useTranslations();
  if (data.showTagManager) {
    return <ToolDetailHeader viewMode="detail" title={t('noteTagManager.title')} onBack={() => data.setShowTagManager(false)} showDelete={false} />;
  }
  const selected = data.selectedNote;
  return (
    <ToolDetailHeader
      viewMode={data.viewMode}
      title={selected?.title ?? ''}
      defaultTitle={t('noteDetail.newNote')}
      isNew={!selected?.id}
      onBack={data.backToList}
      onEdit={data.enterEditMode}
      onSave={() => void data.exitEditMode(true)}
      onCancel={() => void data.exitEditMode(false)}
      onDelete={selected?.id ? onDelete : undefined}
    />
  );
}

export function DeleteNoteDialog({ data, onClose }: { data: NotesData; onClose: () => void }) {
  const t = useTranslations();
  const note = data.selectedNote;
  if (!note?.id) return null;
  const id = note.id;
  return (
    <ConfirmDialog
      title={t('noteDetail.deleteTitle')}
      message={t('noteDetail.deleteMessage', { title: note.title })}
      type="danger"
      confirmText={t('common.delete')}
      cancelText={t('common.cancel')}
      onConfirm={() => {
        onClose();
        void data.deleteNote(id).then(data.backToList);
      }}
      onCancel={onClose}
    />
  );
}

export function NoteTagManagerView({ data }: { data: NotesData }) {
  const t = useTranslations();
  const alerts = useAlerts();
  return (
    <TagManager
      tags={data.tags}
      onCreateTag={data.createTag}
      onUpdateTag={data.updateTag}
      onDeleteTag={data.deleteTag}
      onSuccessAdd={() => alerts.successMessage(t('noteTagManager.successAdd'))}
      onSuccessUpdate={() => alerts.successMessage(t('noteTagManager.successUpdate'))}
      onSuccessDelete={() => alerts.successMessage(t('noteTagManager.successDelete'))}
      addTagTitle={t('noteTagManager.addTag')}
      tagNameLabel={t('noteTagManager.tagName')}
      tagNamePlaceholder={t('noteTagManager.tagNamePlaceholder')}
      tagColorLabel={t('noteTagManager.tagColor')}
      noTagsLabel={t('noteTagManager.noTags')}
      editTagTitle={t('noteTagManager.editTag')}
      previewLabel={t('noteTagManager.preview')}
      deleteTagTitle={t('noteTagManager.deleteTagTitle')}
      deleteLabel={t('noteTagManager.delete')}
      confirmDeleteMessage={t('noteTagManager.confirmDelete')}
      confirmText={t('common.confirm')}
      cancelText={t('common.cancel')}
    />
  );
}

// The two owner buttons: "this book" and "whole series".
export function ScopeButtons({ current, onChoose, tooltips = false }: { current: 'book' | 'series'; onChoose: (scope: 'book' | 'series') => void; tooltips?: boolean }) {
  const t = useTranslations();
  const button = (scope: 'book' | 'series') => (
    <button
      type="button"
      aria-pressed={current === scope}
      title={tooltips ? t(scope === 'book' ? 'noteDetail.moveToBook' : 'noteDetail.moveToSeries') : undefined}
      onClick={() => onChoose(scope)}
      className={`rounded-lg border px-3 py-1.5 text-sm font-medium ${current === scope ? 'border-primary bg-primary/20 text-primary' : 'border-secondary text-text-secondary hover:bg-secondary'}`}
    >
      {t(scope === 'book' ? 'noteDetail.scopeBook' : 'noteDetail.scopeSeries')}
    </button>
  );
  return (
    <div className="flex flex-col gap-1">
      <span className="text-xs font-medium text-text-secondary">{t('noteDetail.scope')}</span>
      <div className="flex gap-2">
        {button('book')}
        {button('series')}
      </div>
    </div>
  );
}
