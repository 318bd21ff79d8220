import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';

import { InfoField } from './InfoField';

describe('InfoField', () => {
  // What each form shows of the value: the card keeps its label and marks a
  // missing value with a dash; the compact form disappears.
  it.each([
    { value: 'Aubépine', card: 'Aubépine', compact: 'Aubépine' },
    { value: 0, card: '0', compact: '0' },
    { value: '', card: '—', compact: null },
    { value: '   \n ', card: '—', compact: null },
    { value: null, card: '—', compact: null },
    { value: undefined, card: '—', compact: null },
  ])('value $value', ({ value, card, compact }) => {
    const shown = render(<InfoField label="Nom" value={value} />);
    expect(shown.container.querySelector('h4')?.textContent).toBe('Nom');
    const cardValue = shown.container.querySelector('p')!;
    expect(cardValue.textContent).toBe(card);
    expect(cardValue.classList.contains('italic')).toBe(card === '—');
    shown.unmount();

    const small = render(<InfoField label="Nom" value={value} variant="compact" />);
    expect(small.container.textContent === '' ? null : small.container.textContent).toBe(compact === null ? null : `Nom${compact}`);
  });

  it.each([
    { preserveWhitespace: undefined, kept: true },
    { preserveWhitespace: true, kept: true },
    { preserveWhitespace: false, kept: false },
  ])('keeps the line breaks of the value unless told not to ($preserveWhitespace)', ({ preserveWhitespace, kept }) => {
    for (const variant of ['default', 'compact'] as const) {
      const { container, unmount } = render(<InfoField label="Histoire" value={'Née au port.\nPartie à seize ans.'} variant={variant} preserveWhitespace={preserveWhitespace} />);
      const value = [...container.querySelectorAll('p, span')].find((node) => node.textContent?.startsWith('Née'))!;
      expect(value.textContent).toBe('Née au port.\nPartie à seize ans.');
      expect(value.classList.contains('whitespace-pre-wrap')).toBe(kept);
      unmount();
    }
  });
});
