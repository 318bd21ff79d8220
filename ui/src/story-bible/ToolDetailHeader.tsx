import { ArrowLeft, Pencil, Plus, Save, Share2, Trash2, X } from 'lucide-react';

import { Button } from '../components/Button';
import { useTranslations } from '../i18n/useTranslations';
import { IconButton } from '../layout/IconButton';

interface Props {
  // "mode" is the older name of viewMode; either may be given.
  viewMode?: 'list' | 'detail' | 'edit';
  mode?: 'list' | 'detail' | 'edit';
  title: string;
  // Shown while the title is empty.
  defaultTitle?: string;
  isNew?: boolean;
  onBack: () => void;
  onEdit?: () => void;
  onCancel?: () => void;
  onSave?: () => void;
  onDelete?: () => void;
  onExport?: () => void;
  showExport?: boolean;
  showDelete?: boolean;
}

// The head of a story-bible element's detail or edit view; nothing in the
// list. Each action is an icon button named by its tooltip.
export function ToolDetailHeader({
  viewMode, mode, title, defaultTitle, isNew = false, onBack, onEdit, onCancel, onSave, onDelete, onExport,
  showExport = false, showDelete = true,
}: Props) {
  const t = useTranslations('common');
  const shown = viewMode ?? mode ?? 'list';
  if (shown === 'list') return null;
  return (
    <div className="flex items-center gap-2 border-b border-secondary pb-3">
      <Button variant="secondary" size="sm" icon={ArrowLeft} onClick={onBack}>
        {t('back')}
      </Button>
      <h3 className="min-w-0 flex-1 truncate text-center font-display text-lg text-text-primary">{title || defaultTitle}</h3>
      {shown === 'detail' ? (
        <>
          {showExport && onExport && <IconButton icon={Share2} size="sm" variant="primary" tooltip={t('exportToSeries')} onClick={onExport} />}
          {onEdit && <IconButton icon={Pencil} size="sm" variant="primary" tooltip={t('edit')} onClick={onEdit} />}
          {showDelete && onDelete && <IconButton icon={Trash2} size="sm" variant="danger" tooltip={t('delete')} onClick={onDelete} />}
        </>
      ) : (
        <>
          {onCancel && <IconButton icon={X} size="sm" variant="danger" tooltip={t('cancel')} onClick={onCancel} />}
          {onSave && <IconButton icon={isNew ? Plus : Save} size="sm" variant="primary" tooltip={isNew ? t('create') : t('save')} onClick={onSave} />}
        </>
      )}
    </div>
  );
}
