import { Check, Info, TriangleAlert, X, type LucideIcon } from 'lucide-react';
import { createPortal } from 'react-dom';

import { useTranslations } from '../i18n/useTranslations';
import { Button, type ButtonVariant } from './Button';

interface Look {
  icon: LucideIcon;
  // header tint, icon square and confirm button, all of the type's colour
  header: string;
  square: string;
  button: ButtonVariant;
}

const looks: Record<'alert' | 'danger' | 'informatif' | 'success', Look> = {
  alert: { icon: TriangleAlert, header: 'bg-warning/10 border-warning/30', square: 'bg-warning/20 text-warning', button: 'warning' },
  danger: { icon: X, header: 'bg-error/10 border-error/30', square: 'bg-error/20 text-error', button: 'danger' },
  informatif: { icon: Info, header: 'bg-info/10 border-info/30', square: 'bg-info/20 text-info', button: 'info' },
  success: { icon: Check, header: 'bg-success/10 border-success/30', square: 'bg-success/20 text-success', button: 'success' },
};

// Any type that is not one of the three named ones reads as a success.
export function confirmLookOf(type: string | undefined): keyof typeof looks {
  return type === 'alert' || type === 'danger' || type === 'informatif' ? type : 'success';
}

interface Props {
  title: string;
  message: string;
  // "alert", "danger" or "informatif"; anything else is a success
  type?: string;
  confirmText?: string;
  cancelText?: string;
  onConfirm: () => void;
  onCancel: () => void;
}

// A yes-or-no question over the whole window. It keeps no state: the screen
// that shows it removes it in both handlers. A click beside it does nothing,
// so the question is always answered by one of its two buttons.
export function ConfirmDialog({ title, message, type, confirmText, cancelText, onConfirm, onCancel }: Props) {
  const t = useTranslations('common');
  const kind = confirmLookOf(type);
  const { icon: Icon, header, square, button } = looks[kind];
  return createPortal(
    <div className="fixed inset-0 z-[1000] flex items-center justify-center bg-black/60 px-4 font-lora backdrop-blur-sm">
      <div
        role="alertdialog"
        aria-modal="true"
        aria-label={title}
        data-type={kind}
        className="w-full max-w-md animate-[fadeIn_0.2s_ease-out] overflow-hidden rounded-2xl border border-secondary bg-tertiary text-text-primary shadow-2xl"
      >
        <header className={`flex items-center gap-3 border-b px-6 py-4 ${header}`}>
          <span className={`flex h-10 w-10 shrink-0 items-center justify-center rounded-xl ${square}`}>
            <Icon size={20} strokeWidth={2} aria-hidden />
          </span>
          <h2 className="min-w-0 flex-1 text-lg font-bold">{title}</h2>
        </header>
        <div className="flex flex-col gap-6 px-6 py-5">
          <p className="text-sm leading-relaxed whitespace-pre-line text-text-secondary">{message}</p>
          <div className="flex justify-end gap-3">
            <Button variant="secondary" onClick={onCancel}>
              {cancelText ?? t('cancel')}
            </Button>
            <Button variant={button} onClick={onConfirm}>
              {confirmText ?? t('confirm')}
            </Button>
          </div>
        </div>
      </div>
    </div>,
    document.body,
  );
}
