import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';

import { EditableListItem } from './EditableListItem';

function mount(props: Partial<Parameters<typeof EditableListItem>[0]> = {}) {
  const handlers = { onClick: vi.fn(), handleUpdate: vi.fn(), handleDelete: vi.fn(), onReorder: vi.fn() };
  const view = render(<EditableListItem id={7} text="Le départ" numericalIdentifier={2} isEditable {...handlers} {...props} />);
  return { ...handlers, ...view };
}

const press = (name: string) => fireEvent.click(screen.getByRole('button', { name }));

describe('EditableListItem', () => {
  it.each([
    { numericalIdentifier: 2, box: '2' },
    { numericalIdentifier: 0, box: '0' },
    { numericalIdentifier: -1, box: null },
    { numericalIdentifier: undefined, box: null },
  ])('number $numericalIdentifier shows the box $box', ({ numericalIdentifier, box }) => {
    const { container } = mount({ numericalIdentifier, isEditable: false });
    const text = screen.getByRole('button', { name: 'Le départ' });
    expect(text.previousElementSibling?.textContent ?? null).toBe(box);
    expect(container.textContent).toBe(`${box ?? ''}Le départ`);
  });

  it.each([
    { selectedId: 7, selected: true },
    { selectedId: '7', selected: false },
    { selectedId: 8, selected: false },
    { selectedId: null, selected: false },
  ])('with selectedId $selectedId the row is highlighted: $selected', ({ selectedId, selected }) => {
    const { container } = mount({ selectedId });
    expect((container.firstElementChild as HTMLElement).dataset.selected === 'true').toBe(selected);
  });

  it('calls onClick from its text and offers no editing unless editable', () => {
    const { onClick, rerender } = mount({ isEditable: false });
    press('Le départ');
    expect(onClick).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('button', { name: 'Modifier' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Supprimer' })).toBeNull();
    rerender(<EditableListItem id={7} text="Le départ" isEditable />);
    expect(screen.getByRole('button', { name: 'Modifier' })).toBeTruthy();
  });

  it('deletes with the id as text', () => {
    const { handleDelete, handleUpdate } = mount();
    press('Supprimer');
    expect(handleDelete).toHaveBeenCalledWith('7');
    expect(handleUpdate).not.toHaveBeenCalled();
  });

  // Each press with the number it reports at once, or null when it changes nothing.
  it.each([
    { start: 2, presses: [['+1', 3], ['+1', 4]], final: 4 },
    { start: 1, presses: [['-1', 0], ['-1', null], ['-1', null], ['+1', 1]], final: 1 },
    { start: 0, presses: [['-1', null]], final: 0 },
    { start: 3, presses: [], final: 3 },
  ] as { start: number; presses: [string, number | null][]; final: number }[])('from $start, pressing $presses, confirms $final', ({ start, presses, final }) => {
    const { onReorder, handleUpdate } = mount({ numericalIdentifier: start });
    press('Modifier');
    for (const [name, reported] of presses) {
      onReorder.mockClear();
      press(name);
      expect(onReorder.mock.calls).toEqual(reported === null ? [] : [[7, reported]]);
    }
    expect(handleUpdate).not.toHaveBeenCalled();
    press('Confirmer');
    expect(handleUpdate).toHaveBeenCalledWith(7, 'Le départ', final);
  });

  it('edits the text in a focused field, then leaves the edit mode on confirm', () => {
    const { handleUpdate } = mount();
    press('Modifier');
    const field = screen.getByRole('textbox', { name: 'Modifier' });
    expect(document.activeElement).toBe(field);
    expect((field as HTMLInputElement).value).toBe('Le départ');
    fireEvent.change(field, { target: { value: 'Le retour' } });
    press('Confirmer');
    expect(handleUpdate).toHaveBeenCalledWith(7, 'Le retour', 2);
    expect(screen.queryByRole('textbox')).toBeNull();
  });

  it('leaves the edit mode on cancel without saving, and edits afresh the next time', () => {
    const { handleUpdate } = mount();
    press('Modifier');
    fireEvent.change(screen.getByRole('textbox'), { target: { value: 'Brouillon' } });
    press('+1');
    press('Annuler');
    expect(handleUpdate).not.toHaveBeenCalled();
    expect(screen.queryByRole('textbox')).toBeNull();
    expect(screen.getByRole('button', { name: 'Le départ' })).toBeTruthy();

    press('Modifier');
    expect((screen.getByRole('textbox') as HTMLInputElement).value).toBe('Le départ');
    expect(screen.getByText('2')).toBeTruthy();
  });
});
