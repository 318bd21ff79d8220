import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';

import { ConfirmDialog } from './ConfirmDialog';

function mount(props: Partial<Parameters<typeof ConfirmDialog>[0]> = {}) {
  const onConfirm = vi.fn();
  const onCancel = vi.fn();
  const { container } = render(<ConfirmDialog title="Supprimer le chapitre ?" message="Cette action est définitive." onConfirm={onConfirm} onCancel={onCancel} {...props} />);
  const dialog = screen.getByRole('alertdialog', { name: 'Supprimer le chapitre ?' });
  return { container, dialog, onConfirm, onCancel };
}

describe('ConfirmDialog', () => {
  it.each([
    { type: 'alert', colour: 'warning', icon: 'lucide-triangle-alert', button: 'bg-warning' },
    { type: 'danger', colour: 'error', icon: 'lucide-x', button: 'bg-error' },
    { type: 'informatif', colour: 'info', icon: 'lucide-info', button: 'bg-info' },
    { type: undefined, colour: 'success', icon: 'lucide-check', button: 'bg-success' },
    { type: 'success', colour: 'success', icon: 'lucide-check', button: 'bg-success' },
    // the type names are matched exactly
    { type: 'Danger', colour: 'success', icon: 'lucide-check', button: 'bg-success' },
    { type: 'info', colour: 'success', icon: 'lucide-check', button: 'bg-success' },
  ])('type $type: $colour header, $icon icon, $button confirm button', ({ type, colour, icon, button }) => {
    const { dialog } = mount({ type });
    const header = dialog.querySelector('header')!;
    expect(header.className).toContain(`bg-${colour}/10`);
    expect(header.querySelectorAll('svg')).toHaveLength(1);
    expect(header.querySelector('svg')!.classList).toContain(icon);
    expect(screen.getByRole('button', { name: 'Confirmer' }).className).toContain(button);
    expect(screen.getByRole('button', { name: 'Annuler' }).className).toContain('bg-secondary');
  });

  it('is drawn into the body with two buttons only, and a click beside it answers nothing', () => {
    const { container, dialog, onConfirm, onCancel } = mount({ type: 'danger' });
    expect(container.childElementCount).toBe(0);
    expect(dialog.closest('body')).toBe(document.body);
    expect(within(dialog).getAllByRole('button').map((button) => button.textContent)).toEqual(['Annuler', 'Confirmer']);
    expect(dialog.className).toContain('animate-[fadeIn');

    const backdrop = dialog.parentElement!;
    expect(backdrop.className).toContain('bg-black/60');
    fireEvent.click(backdrop);
    expect(onConfirm).not.toHaveBeenCalled();
    expect(onCancel).not.toHaveBeenCalled();
  });

  it('answers through the given texts and keeps the line breaks of its message', () => {
    const { dialog, onConfirm, onCancel } = mount({ message: 'Le chapitre 3 sera supprimé.\nSes versions aussi.', confirmText: 'Supprimer', cancelText: 'Garder' });
    const message = within(dialog).getByText(/Le chapitre 3/);
    expect(message.textContent).toBe('Le chapitre 3 sera supprimé.\nSes versions aussi.');
    expect(message.className).toContain('whitespace-pre-line');
    fireEvent.click(screen.getByRole('button', { name: 'Garder' }));
    expect(onCancel).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole('button', { name: 'Supprimer' }));
    expect(onConfirm).toHaveBeenCalledTimes(1);
  });
});
