import { ArrowLeft, Pencil, Save, Share2, Trash2, X } from 'lucide-react';

import { Button } from '../components/Button';
import { useTranslations } from '../i18n/useTranslations';

interface Props {
  mode: 'list' | 'detail' | 'edit';
  title: string;
  isNew: boolean;
  onBack: () => void;
  onEdit: () => void;
  onCancel: () => void;
  onSave: () => void;
  onDelete?: () => void;
  onExport?: () => void;
}

// The head of a story-bible element's detail or edit view; nothing in the list.
export function ToolDetailHeader({ mode, title, isNew, onBack, onEdit, onCancel, onSave, onDelete, onExport }: Props) {
  const t = useTranslations('common');
  if (mode === 'list') return null;
  return (
    <div className="flex flex-wrap items-center gap-2 border-b border-secondary pb-3">
      <Button variant="ghost" size="sm" icon={ArrowLeft} onClick={onBack}>
        {t('back')}
      </Button>
      <h3 className="min-w-0 flex-1 truncate font-display text-lg text-text-primary">{title}</h3>
      {mode === 'detail' ? (
        <>
          {onExport && (
            <Button variant="secondary" size="sm" icon={Share2} onClick={onExport}>
              {t('exportToSeries')}
            </Button>
          )}
          <Button variant="secondary" size="sm" icon={Pencil} onClick={onEdit}>
            {t('edit')}
          </Button>
          {onDelete && (
            <Button variant="danger" size="sm" icon={Trash2} onClick={onDelete}>
              {t('delete')}
            </Button>
          )}
        </>
      ) : (
        <>
          <Button variant="secondary" size="sm" icon={X} onClick={onCancel}>
            {t('cancel')}
          </Button>
          <Button variant="primary" size="sm" icon={Save} onClick={onSave}>
            {isNew ? t('create') : t('save')}
          </Button>
        </>
      )}
    </div>
  );
}
