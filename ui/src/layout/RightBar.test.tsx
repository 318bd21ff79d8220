import { act, fireEvent, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';

import { allTools, bookOf, renderInFrame, tools } from './barsFrame.test-helper';
import { LeftBar } from './LeftBar';
import { RightBar } from './RightBar';

// The panels stand in for the screens of their own subsystems; the
// conjugation panel's module arrives only when the test lets it.
const temporinModule = vi.hoisted(() => {
  let release = () => {};
  const arrived = new Promise<void>((resolve) => (release = resolve));
  return { arrived, release: () => release() };
});
vi.mock('../language-tools/Dictionary', () => ({ Dictionary: () => <p>dictionary panel</p> }));
vi.mock('../language-tools/Synonyms', () => ({ Synonyms: () => <p>synonyms panel</p> }));
vi.mock('../language-tools/Temporin', async () => {
  await temporinModule.arrived;
  return { Temporin: () => <p>temporin panel</p> };
});
vi.mock('../ai/SorvanePanel', () => ({ SorvanePanel: () => <p>assistant panel</p> }));

const languageTools = ['Dictionnaire', 'Synonymes', 'Temporin', 'Encyclopédie'];
const buttonNames = () => screen.getAllByRole('button').map((button) => button.getAttribute('aria-label'));
const openPanel = () => screen.queryByRole('region');

describe('the right bar of an open book', () => {
  it.each([
    {
      name: 'online with every tool on: all ten in order',
      offline: false,
      book: {},
      shown: ['Sorvane', 'Mondes', 'Lieux', 'Personnage', 'Grimoire', ...languageTools, 'Notes'],
    },
    { name: 'offline: no assistant', offline: true, book: {}, shown: ['Mondes', 'Lieux', 'Personnage', 'Grimoire', ...languageTools, 'Notes'] },
    { name: 'offline: the tool switches still decide', offline: true, book: { tools: tools({ worlds: true, notes: true }) }, shown: ['Mondes', ...languageTools, 'Notes'] },
    { name: 'a local-only book online: no assistant', offline: false, book: { localBook: true }, shown: ['Mondes', 'Lieux', 'Personnage', 'Grimoire', ...languageTools, 'Notes'] },
    { name: 'a local-only book offline: no assistant', offline: true, book: { localBook: true, tools: tools() }, shown: languageTools },
    { name: 'every tool off: the assistant and the language tools', offline: false, book: { tools: tools() }, shown: ['Sorvane', ...languageTools] },
    { name: 'every tool off and the assistant off', offline: false, book: { tools: tools(), sorvaneEnabled: false }, shown: languageTools },
    { name: 'characters and spells only', offline: false, book: { tools: tools({ characters: true, spells: true }) }, shown: ['Sorvane', 'Personnage', 'Grimoire', ...languageTools] },
  ])('$name', ({ offline, book, shown }) => {
    renderInFrame(<RightBar />, { book: bookOf(book), offline });
    expect(buttonNames()).toEqual(shown);
    expect(openPanel()).toBeNull();
  });

  it('opens a panel, switches to another without closing, and closes on the open one', async () => {
    renderInFrame(<RightBar />, { book: bookOf() });
    fireEvent.click(screen.getByRole('button', { name: 'Dictionnaire' }));
    expect(openPanel()?.getAttribute('aria-label')).toBe('Dictionnaire');
    expect(await screen.findByText('dictionary panel')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Dictionnaire' }).getAttribute('aria-pressed')).toBe('true');

    fireEvent.click(screen.getByRole('button', { name: 'Synonymes' }));
    expect(openPanel()?.getAttribute('aria-label')).toBe('Synonymes');
    expect(await screen.findByText('synonyms panel')).toBeTruthy();
    expect(screen.queryByText('dictionary panel')).toBeNull();
    expect(screen.getByRole('button', { name: 'Dictionnaire' }).getAttribute('aria-pressed')).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: 'Synonymes' }));
    expect(openPanel()).toBeNull();
  });

  it('closes from the close button of the panel header', async () => {
    renderInFrame(<RightBar />, { book: bookOf() });
    fireEvent.click(screen.getByRole('button', { name: 'Dictionnaire' }));
    await screen.findByText('dictionary panel');
    fireEvent.click(within(openPanel()!).getByRole('button', { name: 'Annuler' }));
    expect(openPanel()).toBeNull();
  });

  it('shows a spinner in place of a panel until its module has arrived', async () => {
    renderInFrame(<RightBar />, { book: bookOf() });
    fireEvent.click(screen.getByRole('button', { name: 'Temporin' }));
    const panel = openPanel()!;
    expect(within(panel).getByRole('status')).toBeTruthy();
    expect(within(panel).queryByText('temporin panel')).toBeNull();
    await act(async () => temporinModule.release());
    expect(await within(panel).findByText('temporin panel')).toBeTruthy();
    expect(within(panel).queryByRole('status')).toBeNull();
  });

  it('forgets its panel when the book closes, and the next book starts with none open', async () => {
    const frame = renderInFrame(<RightBar />, { book: bookOf() });
    fireEvent.click(screen.getByRole('button', { name: 'Dictionnaire' }));
    await screen.findByText('dictionary panel');
    act(() => frame.setBook(null));
    expect(openPanel()).toBeNull();
    act(() => frame.setBook(bookOf({ bookId: 'b2' })));
    expect(openPanel()).toBeNull();
    expect(screen.getAllByRole('button').some((button) => button.getAttribute('aria-pressed') === 'true')).toBe(false);
  });

  it('takes the assistant panel away when the application goes offline', async () => {
    const frame = renderInFrame(<RightBar />, { book: bookOf({ tools: allTools }) });
    fireEvent.click(screen.getByRole('button', { name: 'Sorvane' }));
    await screen.findByText('assistant panel');
    act(() => frame.setOffline(true));
    expect(openPanel()).toBeNull();
    expect(screen.queryByRole('button', { name: 'Sorvane' })).toBeNull();
  });
});

describe('the home screen', () => {
  it('shows the three home components, no side panel and no left bar', () => {
    renderInFrame(
      <>
        <LeftBar />
        <RightBar />
      </>,
    );
    expect(buttonNames()).toEqual(["À propos d'Velkora", 'Facebook', 'Signaler un bug']);
    expect(document.getElementById('left-panel-container')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: "À propos d'Velkora" }));
    expect(screen.getByRole('dialog')).toBeTruthy();
    expect(openPanel()).toBeNull();
  });
});
