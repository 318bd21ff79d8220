import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { BookContext, type OpenBook } from '../book/BookContext';
import { initialOfflineMode, OfflineModeContext } from '../offline/OfflineModeContext';
import { setTransportForTesting } from '../platform/transport';
import { SessionContext } from '../session/SessionContext';
import { newCharacterTemplate } from './characterModel';
import { installFakeChannels } from './fakeChannels.test-helper';
import { useCharacterData } from './useCharacterData';
import { addNew, leaveEditing, listView, showDetail, startEditing } from './viewModes';

afterEach(() => setTransportForTesting(undefined));

const tools = { characters: true, worlds: false, locations: false, spells: false, notes: false };
const openBook = (extra: Partial<OpenBook> = {}): OpenBook => ({
  bookId: 'b1', title: 'T', subTitle: '', summary: '', publicationDate: null, desiredWordCount: 0, totalWordCount: 0,
  sorvaneEnabled: true, tools, seriesId: null, serie: 0, coverImage: '', localBook: false, ...extra,
});

const stored = (id: string, name: string, extra: Record<string, unknown> = {}) => ({
  id, name, lastName: '', nickname: '', age: null, gender: '', species: '', nationality: '', status: 'alive',
  title: '', category: 'main', image: '', role: '', biography: '', history: '', speechPattern: '', catchphrase: '',
  residence: '', notes: '', color: '', seriesCharacterId: null, ...extra,
});

function mount(entity: 'book' | 'series', entityId: string, book: OpenBook | null, offline = false) {
  const alerts = { errorMessage: vi.fn(), successMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };
  const setBook = vi.fn();
  const offlineMode = { ...initialOfflineMode(), isOffline: offline };
  const wrapper = ({ children }: { children: ReactNode }) => (
    <AlertContext.Provider value={alerts}>
      <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
        <OfflineModeContext.Provider
          value={{ offlineMode, setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => offline }}
        >
          <BookContext.Provider value={{ book, setBook }}>{children}</BookContext.Provider>
        </OfflineModeContext.Provider>
      </SessionContext.Provider>
    </AlertContext.Provider>
  );
  const hook = renderHook(() => useCharacterData(entity, entityId), { wrapper });
  return { hook, alerts, setBook };
}

describe('view modes', () => {
  const ana = { ...newCharacterTemplate(), id: 'c1', name: 'Ana' };
  it.each([
    ['a new character goes to edit without a backup', addNew(), 'edit', null, false],
    ['detail shows a copy', showDetail(ana), 'detail', 'Ana', false],
    ['editing a shown character keeps a backup', startEditing(showDetail(ana)), 'edit', 'Ana', true],
  ])('%s', (_, state, mode, name, backup) => {
    expect(state.viewMode).toBe(mode);
    expect(state.selectedCharacter?.name ?? null).toBe(name ?? (mode === 'edit' ? '' : null));
    expect(state.characterBackup !== null).toBe(backup);
  });

  it('leaves editing back to the detail of a stored character, or to the list of a new one', () => {
    const editing = startEditing(showDetail(ana));
    const typed = { ...editing, selectedCharacter: { ...editing.selectedCharacter!, name: 'Anna' } };
    expect(leaveEditing(typed, false)).toMatchObject({ viewMode: 'detail', selectedCharacter: { name: 'Ana' }, characterBackup: null });
    expect(leaveEditing(typed, true)).toMatchObject({ viewMode: 'detail', selectedCharacter: { name: 'Anna' } });
    expect(leaveEditing(addNew(), false)).toEqual(listView);
    expect(showDetail(ana).selectedCharacter).not.toBe(ana);
  });
});

describe('useCharacterData', () => {
  it('book, local: lists with the switch, creates with the typed items, deletes in seconds', async () => {
    const fake = installFakeChannels();
    fake.command('get_character_list', () => ({ enabled: true, characters: [stored('c1', 'Ana')] }));
    fake.command('create_character', () => 'c2');
    fake.command('delete_character', () => true);
    const { hook, alerts, setBook } = mount('book', 'b1', openBook({ localBook: true }));
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    expect(hook.result.current.characters.map((c) => c.name)).toEqual(['Ana']);
    expect(fake.commandCalls('get_character_list')).toEqual([{ bookId: 'b1', enabled: true }]);
    // the answer's switch lands on the book as it is when the answer
    // arrives: its other switches and fields are kept
    const [[applyAnswer]] = setBook.mock.calls;
    const meanwhile = openBook({ localBook: true, title: 'Renamed', tools: { ...tools, characters: false, notes: true } });
    expect(applyAnswer(meanwhile)).toEqual({ ...meanwhile, tools: { ...tools, notes: true } });

    // A new character: the name and the role are asked for before any call.
    act(() => hook.result.current.addNewCharacter());
    await act(() => hook.result.current.exitEditMode(true));
    expect(alerts.errorMessage).toHaveBeenLastCalledWith('Le nom du personnage est requis.');
    act(() => hook.result.current.updateCharacterField('name', 'Bea'));
    await act(() => hook.result.current.exitEditMode(true));
    expect(alerts.errorMessage).toHaveBeenLastCalledWith('Le rôle du personnage est requis.');
    expect(fake.commandCalls('create_character')).toEqual([]);

    act(() => hook.result.current.updateCharacterField('category', 'secondary'));
    await act(() => hook.result.current.addAttribute('skills', { id: '', name: 'archery' }));
    await act(() => hook.result.current.exitEditMode(true));
    const [created] = fake.commandCalls('create_character');
    expect(created.bookId).toBe('b1');
    expect((created.character as Record<string, unknown>).skills).toEqual([{ name: 'archery' }]);
    expect('id' in (created.character as object)).toBe(false);
    expect(hook.result.current.viewMode).toBe('list');
    expect(hook.result.current.characters.map((c) => c.id)).toEqual(['c1', 'c2']);

    await act(() => hook.result.current.deleteCharacter('c1'));
    const [deleted] = fake.commandCalls('delete_character');
    expect(deleted).toMatchObject({ characterId: 'c1', bookId: 'b1' });
    expect(deleted.deletedAt as number).toBeLessThan(100_000_000_000);
    expect(alerts.successMessage).toHaveBeenLastCalledWith('Personnage supprimé avec succès.');
  });

  it('book, server: the web service, stored items added one by one, a failed update keeps the edit view', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'character/list', () => ({ enabled: false, characters: [stored('c1', 'Ana')] }));
    fake.route('POST', 'character/attribute/add', () => 'a9');
    fake.route('POST', 'character/update', () => false);
    fake.route('GET', 'series/character/list', () => [stored('s1', 'Sera', { category: 'odd', status: 'gone' })]);
    fake.route('POST', 'character/add', () => 'c3');
    const { hook, alerts } = mount('book', 'b1', openBook({ seriesId: 'series-1' }));
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    expect(hook.result.current.toolEnabled).toBe(false);
    expect(fake.webCalls[0]).toMatchObject({ method: 'GET', path: 'character/list', query: { bookid: 'b1', lang: 'fr', plateforme: 'macos' } });
    await waitFor(() => expect(hook.result.current.seriesCharacters).toHaveLength(1));
    expect(hook.result.current.seriesCharacters[0]).toMatchObject({ category: 'none', status: 'alive' });

    act(() => hook.result.current.enterDetailMode(hook.result.current.characters[0]));
    act(() => hook.result.current.enterEditMode());
    await act(() => hook.result.current.addAttribute('fears', { id: '', name: 'dark' }));
    expect(hook.result.current.selectedCharacter?.fears).toEqual([{ id: 'a9', name: 'dark' }]);
    act(() => hook.result.current.updateCharacterField('name', 'Anna'));
    await act(() => hook.result.current.exitEditMode(true));
    expect(alerts.errorMessage).toHaveBeenLastCalledWith('Erreur lors de la mise à jour du personnage.');
    expect(hook.result.current.viewMode).toBe('edit');
    expect(hook.result.current.selectedCharacter?.name).toBe('Anna');

    // Import: the series character's texts, linked, without the checks.
    await act(() => hook.result.current.importFromSeries('s1'));
    const add = fake.webCalls.find((call) => call.path === 'character/add')!;
    expect(add.body).toMatchObject({ bookId: 'b1', character: { name: 'Sera', category: 'none', seriesCharacterId: 's1' } });
    expect(hook.result.current.characters.at(-1)).toMatchObject({ id: 'c3', seriesCharacterId: 's1' });
  });

  it('book: export goes to the web service even for a local book, then links the character', async () => {
    const fake = installFakeChannels();
    fake.command('get_character_list', () => ({ enabled: true, characters: [stored('c1', 'Ana', { age: 0, lastName: '' })] }));
    fake.route('GET', 'series/character/list', () => []);
    fake.route('POST', 'series/character/add', () => 's9');
    fake.route('POST', 'character/update', () => true);
    const { hook, alerts } = mount('book', 'b1', openBook({ localBook: true, seriesId: 'series-1' }), true);
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    act(() => hook.result.current.enterDetailMode(hook.result.current.characters[0]));
    await act(() => hook.result.current.exportToSeries());
    const created = fake.webCalls.find((call) => call.path === 'series/character/add')!;
    expect(created.body).toMatchObject({ seriesId: 'series-1', character: { name: 'Ana', lastName: null, age: null, category: 'main' } });
    expect(fake.webCalls.find((call) => call.path === 'character/update')!.body).toMatchObject({ character: { id: 'c1', seriesCharacterId: 's9' } });
    expect(hook.result.current.selectedCharacter?.seriesCharacterId).toBe('s9');
    expect(hook.result.current.seriesCharacters.map((c) => c.id)).toEqual(['s9']);
    expect(alerts.successMessage).toHaveBeenLastCalledWith('Personnage exporté vers la série avec succès.');
  });

  it('series: the web service, creation sends the typed items, deletion and refusals shown', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'series/character/list', () => [stored('s1', 'Sera')]);
    fake.route('POST', 'series/character/add', () => 's2');
    fake.route('DELETE', 'series/character/delete', () => {
      throw new Error('Personnage non trouvé.');
    });
    const { hook, alerts } = mount('series', 'series-1', null);
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    expect(hook.result.current.toolEnabled).toBe(true);
    expect(hook.result.current.isSeriesMode).toBe(true);

    act(() => hook.result.current.addNewCharacter());
    act(() => hook.result.current.updateCharacterField('name', 'Tom'));
    act(() => hook.result.current.updateCharacterField('category', 'main'));
    await act(() => hook.result.current.addAttribute('quotes', { id: '', name: 'Never.' }));
    await act(() => hook.result.current.exitEditMode(true));
    const created = fake.webCalls.find((call) => call.path === 'series/character/add')!;
    expect(created.body).toMatchObject({ seriesId: 'series-1', character: { name: 'Tom', nickname: null, quotes: [{ name: 'Never.' }] } });

    await act(() => hook.result.current.deleteCharacter('s1'));
    const deletion = fake.webCalls.find((call) => call.method === 'DELETE')!;
    expect(deletion.body).toMatchObject({ characterId: 's1' });
    expect(alerts.errorMessage).toHaveBeenLastCalledWith('Personnage non trouvé.');
    expect(hook.result.current.characters.map((c) => c.id)).toEqual(['s1', 's2']);
  });
});
