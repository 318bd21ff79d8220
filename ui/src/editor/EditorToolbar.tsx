import type { Editor } from '@tiptap/core';
import {
  AlignCenter, AlignLeft, AlignRight, Bold, Columns2, Feather, Heading1, Heading2, Heading3, IndentIncrease, List, ListOrdered, Pilcrow, Save, Settings2, SpellCheck,
  Underline,
  type LucideIcon,
} from 'lucide-react';

import { useTranslations, type KeyUnder } from '../i18n/useTranslations';

export type EditorPanel = 'companion' | 'preferences' | 'ghostWriter' | 'corrector' | null;

interface Props {
  editor: Editor;
  version: number;
  openPanel: EditorPanel;
  onTogglePanel: (panel: Exclude<EditorPanel, null>) => void;
  showIndentNotice: boolean;
  onIndentNotice: () => void;
  canSave: boolean;
  onSave: () => void;
  // the ghost writer is offered (online, a book the server knows, its assistant on)
  assistantOffered: boolean;
}

interface Format {
  key: KeyUnder<'textEditor'>;
  icon: LucideIcon;
  active: (editor: Editor) => boolean;
  run: (editor: Editor) => void;
}

// Each focuses the editor before its command.
const formats: Format[] = [
  { key: 'paragraph', icon: Pilcrow, active: (e) => e.isActive('paragraph'), run: (e) => e.chain().focus().setParagraph().run() },
  { key: 'bold', icon: Bold, active: (e) => e.isActive('bold'), run: (e) => e.chain().focus().toggleBold().run() },
  { key: 'underline', icon: Underline, active: (e) => e.isActive('underline'), run: (e) => e.chain().focus().toggleUnderline().run() },
  { key: 'alignLeft', icon: AlignLeft, active: (e) => e.isActive({ textAlign: 'left' }), run: (e) => e.chain().focus().setTextAlign('left').run() },
  { key: 'alignCenter', icon: AlignCenter, active: (e) => e.isActive({ textAlign: 'center' }), run: (e) => e.chain().focus().setTextAlign('center').run() },
  { key: 'alignRight', icon: AlignRight, active: (e) => e.isActive({ textAlign: 'right' }), run: (e) => e.chain().focus().setTextAlign('right').run() },
  { key: 'bulletList', icon: List, active: (e) => e.isActive('bulletList'), run: (e) => e.chain().focus().toggleBulletList().run() },
  { key: 'orderedList', icon: ListOrdered, active: (e) => e.isActive('orderedList'), run: (e) => e.chain().focus().toggleOrderedList().run() },
  { key: 'heading1', icon: Heading1, active: (e) => e.isActive('heading', { level: 1 }), run: (e) => e.chain().focus().toggleHeading({ level: 1 }).run() },
  { key: 'heading2', icon: Heading2, active: (e) => e.isActive('heading', { level: 2 }), run: (e) => e.chain().focus().toggleHeading({ level: 2 }).run() },
  { key: 'heading3', icon: Heading3, active: (e) => e.isActive('heading', { level: 3 }), run: (e) => e.chain().focus().toggleHeading({ level: 3 }).run() },
];

function ToolButton({ icon: Icon, label, active = false, disabled = false, onClick }: { icon: LucideIcon; label: string; active?: boolean; disabled?: boolean; onClick: () => void }) {
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      aria-pressed={active}
      disabled={disabled}
      // the editor keeps its selection while the button is pressed
      onMouseDown={(event) => event.preventDefault()}
      onClick={onClick}
      className={`inline-flex h-9 w-9 shrink-0 items-center justify-center rounded-lg transition-colors duration-150 ${
        active ? 'bg-primary/20 text-primary' : 'text-text-secondary hover:bg-secondary hover:text-text-primary'
      } ${disabled ? 'cursor-not-allowed opacity-40' : 'cursor-pointer'}`}
    >
      <Icon size={18} strokeWidth={1.9} aria-hidden />
    </button>
  );
}

// The formats on the left; the panels, the engine's notice and saving on the right.
export function EditorToolbar({ editor, version, openPanel, onTogglePanel, showIndentNotice, onIndentNotice, canSave, onSave, assistantOffered }: Props) {
  const t = useTranslations();
  return (
    <div role="toolbar" className="flex items-center gap-1 border-b border-secondary bg-tertiary px-3 py-1.5" data-testid="editor-toolbar">
      <div className="flex min-w-0 flex-1 flex-wrap items-center gap-0.5">
        {formats.map((format) => (
          <ToolButton key={format.key} icon={format.icon} label={t(`textEditor.${format.key}`)} active={format.active(editor)} onClick={() => format.run(editor)} />
        ))}
      </div>
      <div className="flex shrink-0 items-center gap-0.5">
        <ToolButton icon={Settings2} label={t('textEditor.preferences')} active={openPanel === 'preferences'} onClick={() => onTogglePanel('preferences')} />
        {version === 2 && assistantOffered && (
          <ToolButton icon={Feather} label={t('textEditor.ghostWriter')} active={openPanel === 'ghostWriter'} onClick={() => onTogglePanel('ghostWriter')} />
        )}
        {version > 2 && (
          <ToolButton icon={Columns2} label={t('textEditor.draftCompanion')} active={openPanel === 'companion'} onClick={() => onTogglePanel('companion')} />
        )}
        {version === 3 && (
          <ToolButton icon={SpellCheck} label={t('correctorPanel.title')} active={openPanel === 'corrector'} onClick={() => onTogglePanel('corrector')} />
        )}
        {showIndentNotice && <ToolButton icon={IndentIncrease} label={t('textEditor.indentDisabled')} onClick={onIndentNotice} />}
        <ToolButton icon={Save} label={t('textEditor.save')} disabled={!canSave} onClick={onSave} />
      </div>
    </div>
  );
}
