import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';

import { CollapsibleSection } from './CollapsibleSection';
import { FieldRow } from './FieldRow';
import { NumberInput, leadingInteger } from './NumberInput';
import { SelectBox } from './SelectBox';
import { TextAreaCounter, counterOf } from './TextAreaCounter';

describe('TextAreaCounter', () => {
  it.each([
    { length: 120, share: 0.2, level: 'normal' },
    { length: 449, share: 449 / 600, level: 'normal' },
    { length: 450, share: 0.75, level: 'warning' },
    { length: 600, share: 1, level: 'over' },
    { length: 900, share: 1, level: 'over' },
  ])('$length of 600 fills $share and reads $level', ({ length, share, level }) => {
    expect(counterOf(length, 600)).toEqual({ share, level });
  });

  it('shows the count and a red border past the limit, and keeps every character typed', () => {
    const Bound = () => {
      const [value, setValue] = useState('a'.repeat(599));
      return <TextAreaCounter value={value} setValue={(event) => setValue(event.target.value)} maxLength={600} label="Résumé" />;
    };
    render(<Bound />);
    const area = screen.getByRole('textbox', { name: 'Résumé' });
    screen.getByText('599/600');
    fireEvent.change(area, { target: { value: 'a'.repeat(601) } });
    screen.getByText('601/600');
    expect(area.className).toContain('border-error');
    expect((area as HTMLTextAreaElement).value).toHaveLength(601);
  });

  it('without a limit shows no counter', () => {
    render(<TextAreaCounter value="abc" setValue={() => {}} label="Ton" />);
    expect(screen.queryByText('3/')).toBeNull();
    expect(document.querySelector('[data-level]')).toBeNull();
  });
});

describe('NumberInput', () => {
  it.each([
    ['007', 7],
    ['12.5', 12],
    ['-3', -3],
    ['abc', null],
  ])('reads %s as %s', (text, value) => expect(leadingInteger(text)).toBe(value));

  it('bound to setValue only, shows its last value again when emptied; 007 gives 7', () => {
    const seen: number[] = [];
    const Bound = () => {
      const [value, setValue] = useState<number | null>(42);
      return <NumberInput value={value} setValue={(next) => { seen.push(next); setValue(next); }} label="Mots" />;
    };
    render(<Bound />);
    const field = screen.getByRole('spinbutton', { name: 'Mots' }) as HTMLInputElement;
    fireEvent.change(field, { target: { value: '' } });
    expect(field.value).toBe('42');
    fireEvent.change(field, { target: { value: '007' } });
    expect(seen).toEqual([7]);
  });

  it('with onValueChange, an emptied field reports null', () => {
    const onValueChange = vi.fn();
    render(<NumberInput value={5} onValueChange={onValueChange} label="Mots" />);
    fireEvent.change(screen.getByRole('spinbutton'), { target: { value: '' } });
    expect(onValueChange).toHaveBeenCalledWith(null);
  });
});

describe('SelectBox', () => {
  it('puts the placeholder first under "0", even beside a row whose value is "0"', () => {
    render(<SelectBox data={[{ value: '0', label: 'Zéro' }, { value: '1', label: 'Un' }]} placeholder="Choisir" onChangeCallBack={() => {}} />);
    const options = screen.getAllByRole('option') as HTMLOptionElement[];
    expect(options.map((option) => [option.value, option.textContent])).toEqual([['0', 'Choisir'], ['0', 'Zéro'], ['1', 'Un']]);
  });

  it('follows a default value changed elsewhere and hands the change event on', () => {
    const onChange = vi.fn();
    const rows = [{ value: 'a', label: 'A' }, { value: 'b', label: 'B' }];
    const { rerender } = render(<SelectBox data={rows} defaultValue="a" onChangeCallBack={onChange} label="Livre" />);
    const select = () => screen.getByRole('combobox', { name: 'Livre' }) as HTMLSelectElement;
    expect(select().value).toBe('a');
    rerender(<SelectBox data={rows} defaultValue="b" onChangeCallBack={onChange} label="Livre" />);
    expect(select().value).toBe('b');
    fireEvent.change(select(), { target: { value: 'a' } });
    expect(onChange.mock.calls[0][0].target.value).toBe('a');
  });
});

describe('FieldRow', () => {
  it('calls its add button unless disabled, and its remove button', () => {
    const add = vi.fn();
    const remove = vi.fn();
    const { rerender } = render(<FieldRow fieldName="Livre" input={<span />} addButtonCallBack={add} addLabel="Ajouter" removeButtonCallBack={remove} removeLabel="Retirer" isAddButtonDisabled />);
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter' }));
    expect(add).not.toHaveBeenCalled();
    rerender(<FieldRow fieldName="Livre" input={<span />} addButtonCallBack={add} addLabel="Ajouter" removeButtonCallBack={remove} removeLabel="Retirer" />);
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter' }));
    fireEvent.click(screen.getByRole('button', { name: 'Retirer' }));
    expect([add.mock.calls.length, remove.mock.calls.length]).toEqual([1, 1]);
  });
});

describe('CollapsibleSection', () => {
  it('starts as told and toggles its body; children win over content', () => {
    render(
      <CollapsibleSection title="Détails" content={<p>contenu</p>}>
        <p>enfants</p>
      </CollapsibleSection>,
    );
    expect(screen.queryByText('enfants')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Détails' }));
    screen.getByText('enfants');
    expect(screen.queryByText('contenu')).toBeNull();
  });
});
