import { act, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';

import { AddItemInput } from './AddItemInput';

// The list screen holds the typed text, as its callers do.
function Host({ onAdd, initial = '', ...props }: { onAdd: (text: string) => void; initial?: string; readOnly?: boolean; showNumericalInput?: boolean; onNumericalChange?: (value: number) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <div>
      <AddItemInput value={value} onChange={setValue} onAdd={() => onAdd(value)} placeholder="Nouveau lieu" numericalValue={4} {...props} />
      <button type="button">ailleurs</button>
    </div>
  );
}

const field = () => screen.getByRole('textbox', { name: 'Nouveau lieu' }) as HTMLInputElement;
const plus = () => screen.queryByRole('button', { name: 'Créer' });
const focus = (element: HTMLElement) => act(() => element.focus());

describe('AddItemInput', () => {
  it.each([
    { how: 'Enter', add: () => fireEvent.keyDown(field(), { key: 'Enter' }) },
    { how: 'the plus button', add: () => fireEvent.click(plus()!) },
  ])('adds with $how, then leaves the focused state', ({ add }) => {
    const onAdd = vi.fn();
    render(<Host onAdd={onAdd} />);
    expect(plus()).toBeNull();
    focus(field());
    expect(plus()).not.toBeNull();
    fireEvent.change(field(), { target: { value: 'La forge' } });
    act(add);
    expect(onAdd).toHaveBeenCalledExactlyOnceWith('La forge');
    expect(plus()).toBeNull();
    expect(document.activeElement).not.toBe(field());
  });

  it('adds nothing on other keys', () => {
    const onAdd = vi.fn();
    render(<Host onAdd={onAdd} />);
    focus(field());
    fireEvent.keyDown(field(), { key: 'a' });
    fireEvent.keyDown(field(), { key: 'Escape' });
    expect(onAdd).not.toHaveBeenCalled();
  });

  it('shows the number field while focused; moving into it keeps the row open, leaving the row closes it', () => {
    const onNumericalChange = vi.fn();
    render(<Host onAdd={vi.fn()} showNumericalInput onNumericalChange={onNumericalChange} />);
    expect(screen.queryByRole('spinbutton')).toBeNull();
    focus(field());
    const number = screen.getByRole('spinbutton') as HTMLInputElement;
    expect(number.value).toBe('4');
    focus(number);
    expect(plus()).not.toBeNull();
    fireEvent.change(number, { target: { value: '6' } });
    expect(onNumericalChange).toHaveBeenCalledWith(6);
    focus(screen.getByRole('button', { name: 'ailleurs' }));
    expect(screen.queryByRole('spinbutton')).toBeNull();
    expect(plus()).toBeNull();
  });

  it('read-only, shows its value only while focused and cannot be typed into', () => {
    render(<Host onAdd={vi.fn()} initial="Chapitre 4" readOnly />);
    expect(field().value).toBe('');
    expect(field().readOnly).toBe(true);
    focus(field());
    expect(field().value).toBe('Chapitre 4');
    focus(screen.getByRole('button', { name: 'ailleurs' }));
    expect(field().value).toBe('');
  });
});
