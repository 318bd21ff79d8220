import { act, fireEvent, screen, within } from '@testing-library/react';
import { expect, it } from 'vitest';

import { bookOf, renderInFrame } from './barsFrame.test-helper';
import { LeftBar } from './LeftBar';

const structurePanel = () => screen.queryByRole('region', { name: 'Structure' });

it('toggles the structure panel from its button and closes it from the header', () => {
  renderInFrame(<LeftBar />, { book: bookOf() });
  const button = screen.getByRole('button', { name: 'Structure' });
  expect(document.getElementById('left-panel-container')?.getAttribute('data-guide')).toBe('left-panel-container');

  fireEvent.click(button);
  expect(structurePanel()).toBeTruthy();
  expect(button.getAttribute('aria-pressed')).toBe('true');
  fireEvent.click(button);
  expect(structurePanel()).toBeNull();

  fireEvent.click(button);
  fireEvent.click(within(structurePanel()!).getByRole('button', { name: 'Annuler' }));
  expect(structurePanel()).toBeNull();
});

it('disappears with the book and comes back closed with the next one', () => {
  const frame = renderInFrame(<LeftBar />, { book: bookOf() });
  fireEvent.click(screen.getByRole('button', { name: 'Structure' }));
  act(() => frame.setBook(null));
  expect(document.getElementById('left-panel-container')).toBeNull();
  act(() => frame.setBook(bookOf({ bookId: 'b2' })));
  expect(screen.getByRole('button', { name: 'Structure' })).toBeTruthy();
  expect(structurePanel()).toBeNull();
});
