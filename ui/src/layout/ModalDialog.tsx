import { X, type LucideIcon } from 'lucide-react';
import { useEffect, type ReactNode } from 'react';
import { createPortal } from 'react-dom';

import { Button } from '../components/Button';

const widths = { sm: 'w-[min(92vw,max(24rem,25vw))]', md: 'w-[min(92vw,max(28rem,40vw))]', lg: 'w-[min(94vw,max(36rem,60vw))]' } as const;

interface Props {
  title: string;
  icon?: LucideIcon;
  children?: ReactNode;
  size?: keyof typeof widths;
  onClose: () => void;
  onConfirm?: () => void;
  confirmText?: string;
  // while the confirmation runs: the confirm button busy, with this text
  isConfirming?: boolean;
  confirmingText?: string;
  cancelText?: string;
  footer?: ReactNode;
  actions?: ReactNode;
  enableOverflow?: boolean;
}

// A dialog frame over a darkened, blurred window; the page behind does not
// scroll while it is open, and a click beside it does nothing.
export function ModalDialog({ title, icon: Icon, children, size = 'md', onClose, onConfirm, confirmText = 'Confirmer', isConfirming = false, confirmingText, cancelText = 'Annuler', footer, actions, enableOverflow = true }: Props) {
  useEffect(() => {
    const before = document.body.style.overflow;
    document.body.style.overflow = 'hidden';
    return () => {
      document.body.style.overflow = before;
    };
  }, []);

  return createPortal(
    <div className="fixed inset-0 z-[800] flex items-center justify-center bg-black/60 px-4 font-lora backdrop-blur-sm">
      <div role="dialog" aria-modal="true" aria-label={title} className={`flex max-h-[90vh] flex-col rounded-2xl border border-secondary bg-tertiary text-text-primary shadow-2xl ${widths[size]}`}>
        <header className="flex items-center gap-3 border-b border-secondary px-6 py-4">
          {Icon && <Icon size={20} strokeWidth={1.75} className="text-primary" aria-hidden />}
          <h2 className="min-w-0 flex-1 font-display text-xl leading-snug break-words">{title}</h2>
          {actions}
          <button type="button" aria-label={cancelText} onClick={onClose} className="cursor-pointer rounded-lg p-1.5 text-muted hover:bg-secondary hover:text-text-primary">
            <X size={18} aria-hidden />
          </button>
        </header>
        <div className={`min-h-0 flex-1 px-6 py-5 ${enableOverflow ? 'overflow-y-auto' : 'overflow-hidden'}`}>{children}</div>
        {(footer || onConfirm) && (
          <footer className="flex justify-end gap-3 border-t border-secondary px-6 py-4">
            {footer ?? (
              <>
                <Button variant="secondary" onClick={onClose}>
                  {cancelText}
                </Button>
                <Button onClick={onConfirm} isLoading={isConfirming} loadingText={confirmingText}>
                  {confirmText}
                </Button>
              </>
            )}
          </footer>
        )}
      </div>
    </div>,
    document.body,
  );
}
