import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';

import { TagManager, type TagManagerTexts } from './TagManager';
import { tagColorPalette, type Tag } from './tagPalette';

const texts: TagManagerTexts = {
  addTagTitle: 'Ajouter un tag', tagNameLabel: 'Nom du tag', tagNamePlaceholder: 'Nom', tagColorLabel: 'Couleur',
  noTagsLabel: 'Aucun tag', editTagTitle: 'Modifier le tag', previewLabel: 'Aperçu', deleteTagTitle: 'Supprimer le tag',
  deleteLabel: 'Supprimer', confirmDeleteMessage: 'Supprimer ce tag ?', confirmText: 'Valider', cancelText: 'Annuler',
};

function mount(tags: Tag[], answers: { create?: unknown; update?: unknown; remove?: unknown } = {}) {
  const calls = {
    onCreateTag: vi.fn(async () => answers.create ?? true),
    onUpdateTag: vi.fn(async () => answers.update ?? true),
    onDeleteTag: vi.fn(async () => answers.remove ?? true),
    onSuccessAdd: vi.fn(),
    onSuccessUpdate: vi.fn(),
    onSuccessDelete: vi.fn(),
  };
  render(<TagManager tags={tags} {...texts} {...calls} />);
  return calls;
}

const addButton = () => screen.getAllByRole('button', { name: 'Ajouter un tag' }).at(-1)!;
const nameField = () => screen.getAllByRole('textbox', { name: 'Nom du tag' })[0];

describe('TagManager', () => {
  it('keeps the add button disabled for a name of blanks, then sends the trimmed name and colour and resets the card', async () => {
    const calls = mount([]);
    expect(screen.getByText('Aucun tag')).toBeTruthy();
    fireEvent.change(nameField(), { target: { value: '   ' } });
    expect((addButton() as HTMLButtonElement).disabled).toBe(true);
    fireEvent.change(nameField(), { target: { value: '  Feu ' } });
    fireEvent.click(screen.getByRole('radio', { name: tagColorPalette[6] }));
    await act(async () => fireEvent.click(addButton()));
    expect(calls.onCreateTag).toHaveBeenCalledWith('Feu', tagColorPalette[6]);
    expect(calls.onSuccessAdd).toHaveBeenCalledTimes(1);
    expect((nameField() as HTMLInputElement).value).toBe('');
    expect(screen.getByRole('radio', { name: tagColorPalette[0] }).getAttribute('aria-checked')).toBe('true');
  });

  it('leaves the card as it was when the creation answers falsy', async () => {
    const calls = mount([], { create: false });
    fireEvent.change(nameField(), { target: { value: 'Feu' } });
    await act(async () => fireEvent.click(addButton()));
    expect(calls.onSuccessAdd).not.toHaveBeenCalled();
    expect((nameField() as HTMLInputElement).value).toBe('Feu');
  });

  it('edits a tag without colour from the first palette colour; an empty name sends nothing and keeps the dialog', async () => {
    const calls = mount([{ id: 't1', name: 'Eau', color: null }]);
    fireEvent.click(screen.getByRole('button', { name: 'Modifier le tag' }));
    const dialog = screen.getByRole('dialog', { name: 'Modifier le tag' });
    const field = within(dialog).getByRole('textbox', { name: 'Nom du tag' });
    fireEvent.change(field, { target: { value: '  ' } });
    // the preview keeps the tag's own name while the edited one is empty
    expect(within(dialog).getByText('Eau')).toBeTruthy();
    await act(async () => fireEvent.click(within(dialog).getByRole('button', { name: 'Valider' })));
    expect(calls.onUpdateTag).not.toHaveBeenCalled();
    fireEvent.change(field, { target: { value: ' Glace ' } });
    await act(async () => fireEvent.click(within(dialog).getByRole('button', { name: 'Valider' })));
    expect(calls.onUpdateTag).toHaveBeenCalledWith('t1', 'Glace', tagColorPalette[0]);
    expect(calls.onSuccessUpdate).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('dialog', { name: 'Modifier le tag' })).toBeNull();
  });

  it.each([
    { answer: true, closed: true },
    { answer: 0, closed: false },
  ])('deletes after the confirmation (answer $answer: dialog closed $closed)', async ({ answer, closed }) => {
    const calls = mount([{ id: 't1', name: 'Eau', color: '#2196F3' }], { remove: answer });
    fireEvent.click(screen.getByRole('button', { name: 'Supprimer le tag' }));
    const dialog = screen.getByRole('dialog', { name: 'Supprimer le tag' });
    expect(within(dialog).getByText('Supprimer ce tag ?')).toBeTruthy();
    await act(async () => fireEvent.click(within(dialog).getByRole('button', { name: 'Supprimer' })));
    expect(calls.onDeleteTag).toHaveBeenCalledWith('t1');
    expect(screen.queryByRole('dialog', { name: 'Supprimer le tag' }) === null).toBe(closed);
    expect(calls.onSuccessDelete).toHaveBeenCalledTimes(closed ? 1 : 0);
  });
});
