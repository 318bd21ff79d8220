import { act, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { apiGet } from '../api';
import { installFakeTransport } from '../platform/fake-transport.test-helper';
import { setTransportForTesting } from '../platform/transport';
import { bookOf, chapterOf, renderInFrame, summaryOf } from './barsFrame.test-helper';
import { TopBar } from './TopBar';

vi.mock('../api', async (original) => ({ ...(await original<typeof import('../api')>()), apiGet: vi.fn() }));
vi.mock('../book-settings/BookSettingsDialog', () => ({
  BookSettingsDialog: ({ onClose }: { onClose: () => void }) => (
    <div role="dialog" aria-label="book settings">
      <button type="button" onClick={onClose}>
        done
      </button>
    </div>
  ),
}));

const fetchWhole = vi.mocked(apiGet);
beforeEach(() => {
  fetchWhole.mockReset();
});
afterEach(() => setTransportForTesting(undefined));

const bookSelector = () => screen.getByRole('combobox', { name: 'Sélectionner un livre' }) as HTMLSelectElement;
const versionSelector = () => screen.getAllByRole('combobox').find((select) => select !== bookSelector()) as HTMLSelectElement | undefined;
const optionTexts = (select: HTMLSelectElement) => [...select.options].map((option) => option.text);
const homeButton = () => document.querySelector('.lucide-house')?.closest('button') ?? null;

describe('the book selector', () => {
  const books = {
    // the server's summaries hold its server-only book too, as they do at start-up
    serverSyncedBooks: [summaryOf('s1', 'Les Marées'), summaryOf('s2', 'Le Phare'), summaryOf('r1', 'Sur le serveur')],
    serverOnlyBooks: [summaryOf('r1', 'Sur le serveur')],
    localOnlyBooks: [summaryOf('l1', 'Ici seulement')],
  };

  it('lists the placeholder, then synchronised, server-only and local-only books, each once, starting on the open book', () => {
    renderInFrame(<TopBar />, { book: bookOf({ bookId: 'r1' }), books, path: '/book/r1' });
    const select = bookSelector();
    expect(optionTexts(select)).toEqual(['Sélectionner un livre', 'Les Marées', 'Le Phare', 'Sur le serveur', 'Ici seulement']);
    expect([...select.options].map((option) => option.value)).toEqual(['0', 's1', 's2', 'r1', 'l1']);
    expect(select.value).toBe('r1');
  });

  it('opens the chosen book and ignores the placeholder', () => {
    const frame = renderInFrame(<TopBar />, { book: bookOf({ bookId: 's1' }), books, path: '/book/s1/chapter/c1' });
    fireEvent.change(bookSelector(), { target: { value: '0' } });
    expect(frame.path).toBe('/book/s1/chapter/c1');
    expect(bookSelector().value).toBe('s1');
    fireEvent.change(bookSelector(), { target: { value: 'l1' } });
    expect(frame.path).toBe('/book/l1');
  });

  it('starts on the placeholder on the home screen, without the book controls', () => {
    renderInFrame(<TopBar />, { books });
    expect(bookSelector().value).toBe('0');
    expect(screen.queryByRole('button', { name: 'Paramètres du livre' })).toBeNull();
    expect(homeButton()).toBeNull();
    expect(versionSelector()).toBeUndefined();
  });
});

describe('the book controls', () => {
  it('opens the book settings until they are closed, and goes home', () => {
    const frame = renderInFrame(<TopBar />, { book: bookOf(), path: '/book/b1' });
    fireEvent.click(screen.getByRole('button', { name: 'Paramètres du livre' }));
    fireEvent.click(screen.getByRole('button', { name: 'done' }));
    expect(screen.queryByRole('dialog', { name: 'book settings' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Paramètres du livre' }));
    expect(screen.getByRole('dialog', { name: 'book settings' })).toBeTruthy();
    fireEvent.click(homeButton()!);
    expect(frame.path).toBe('/');
  });
});

describe('the version selector', () => {
  const allVersions = ['Invite', 'Brouillon', 'Perfectionnement', 'Révision', 'Finale'];
  it.each([
    { name: 'online, assistant on: all five', offline: false, sorvaneEnabled: true, offered: allVersions },
    { name: 'offline: no prompt version', offline: true, sorvaneEnabled: true, offered: allVersions.slice(1) },
    { name: 'assistant off: no prompt version', offline: false, sorvaneEnabled: false, offered: allVersions.slice(1) },
  ])('$name', ({ offline, sorvaneEnabled, offered }) => {
    renderInFrame(<TopBar />, { book: bookOf({ sorvaneEnabled }), chapter: chapterOf('c1', 4), offline });
    expect(optionTexts(versionSelector()!)).toEqual(offered);
    expect(versionSelector()!.value).toBe('4');
  });

  it('is absent while no chapter is open', () => {
    renderInFrame(<TopBar />, { book: bookOf() });
    expect(versionSelector()).toBeUndefined();
  });

  it.each([
    { name: 'online, from the web service', offline: false, localBook: false, road: 'web' },
    { name: 'offline, from the local database', offline: true, localBook: true, road: 'command' },
    { name: 'a local book online, from the local database', offline: false, localBook: true, road: 'command' },
  ])('loads the chosen version $name', async ({ offline, localBook, road }) => {
    const host = installFakeTransport();
    const answer = chapterOf('c1', 3);
    host.answers.set('get_whole_chapter', () => answer);
    fetchWhole.mockResolvedValue(answer);
    const frame = renderInFrame(<TopBar />, { book: bookOf({ bookId: 'b1', localBook }), chapter: chapterOf('c1', 2), offline });

    await act(async () => void fireEvent.change(versionSelector()!, { target: { value: '3' } }));

    expect(frame.chapter).toEqual(answer);
    expect(versionSelector()!.value).toBe('3');
    if (road === 'web') {
      expect(fetchWhole).toHaveBeenCalledWith('chapter/whole', 'token-1', 'fr', { bookid: 'b1', id: 'c1', version: 3 });
      expect(host.calls).toEqual([]);
    } else {
      expect(host.calls).toEqual([{ name: 'get_whole_chapter', args: { data: { id: 'c1', version: 3, bookId: 'b1' } } }]);
      expect(fetchWhole).not.toHaveBeenCalled();
    }
    expect(frame.alerts.errorMessage).not.toHaveBeenCalled();
  });

  it.each([
    { name: 'no chapter in the answer', answer: () => Promise.resolve(null), message: 'Chapitre non trouvé' },
    { name: 'a failure with a message', answer: () => Promise.reject(new Error('Service indisponible')), message: 'Service indisponible' },
    { name: 'a failure without one', answer: () => Promise.reject('error sending request'), message: 'Erreur inconnue lors de la récupération du chapitre' },
  ])('keeps the open chapter on $name', async ({ answer, message }) => {
    fetchWhole.mockImplementation(answer);
    const open = chapterOf('c1', 2);
    const frame = renderInFrame(<TopBar />, { book: bookOf(), chapter: open });

    await act(async () => void fireEvent.change(versionSelector()!, { target: { value: '5' } }));

    expect(frame.alerts.errorMessage).toHaveBeenCalledWith(message);
    expect(frame.chapter).toBe(open);
    expect(versionSelector()!.value).toBe('2');
  });

  it('drops an answer that arrives after another chapter was opened', async () => {
    let deliver: (chapter: unknown) => void = () => {};
    fetchWhole.mockReturnValue(new Promise((resolve) => (deliver = resolve)));
    const frame = renderInFrame(<TopBar />, { book: bookOf(), chapter: chapterOf('c1', 2) });
    fireEvent.change(versionSelector()!, { target: { value: '3' } });
    const next = chapterOf('c2', 2);
    act(() => frame.setChapter(next));
    await act(async () => deliver(chapterOf('c1', 3)));
    expect(frame.chapter).toBe(next);
  });
});
