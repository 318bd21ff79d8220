import { RefreshCw, Square } from 'lucide-react';

import { Button } from '../../components/Button';
import { useTranslations } from '../../i18n/useTranslations';
import { ModalDialog } from '../../layout/ModalDialog';
import { withoutStartingMarker } from '../text/conversions';

interface Props {
  value: string;
  isGenerating: boolean;
  onInsert: () => void;
  onRefresh: () => void;
  onStop?: () => void;
  onClose: () => void;
}

// The generated extract: placeholder bars until the first words, the text
// as it grows, Stop while it runs, then regenerate and insert.
export function TextPreviewDialog({ value, isGenerating, onInsert, onRefresh, onStop, onClose }: Props) {
  const t = useTranslations('sorvaneTextPreview');
  const tg = useTranslations('shortStoryGenerator.actions');
  const shown = withoutStartingMarker(value);
  const action = isGenerating ? (
    onStop && (
      <Button variant="secondary" size="sm" icon={Square} onClick={onStop}>
        {tg('stop')}
      </Button>
    )
  ) : (
    <Button variant="secondary" size="sm" icon={RefreshCw} onClick={onRefresh}>
      {tg('regenerate')}
    </Button>
  );
  return (
    <ModalDialog
      title={t('title')}
      size="md"
      onClose={() => {
        if (!isGenerating) onClose();
      }}
      actions={action}
      footer={
        <Button onClick={onInsert} disabled={shown === ''}>
          {t('insert')}
        </Button>
      }
    >
      {/* tall from the start, so the dialog and its buttons stay in place while the text grows */}
      <div className="min-h-[50vh] font-lora" data-testid="generated-text" data-generating={isGenerating}>
        {isGenerating && shown === '' ? (
          <div className="flex flex-col gap-3" aria-busy="true">
            {[100, 92, 96, 60].map((width) => (
              <div key={width} className="h-3 animate-pulse rounded bg-secondary" style={{ width: `${width}%` }} />
            ))}
          </div>
        ) : (
          <p className="animate-[fadeIn_0.3s_ease-out] whitespace-pre-wrap text-justify leading-relaxed">{shown}</p>
        )}
      </div>
    </ModalDialog>
  );
}
