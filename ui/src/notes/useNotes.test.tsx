// The note screens' state: which road each call takes (the local commands
// for a local book, the web service otherwise), the owner a new note or tag
// gets, and what stays on the screen when a write is refused or fails.
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { BookContext, type OpenBook } from '../book/BookContext';
import { installFakeChannels } from '../characters/fakeChannels.test-helper';
import { initialOfflineMode, OfflineModeContext } from '../offline/OfflineModeContext';
import { setTransportForTesting } from '../platform/transport';
import { SessionContext } from '../session/SessionContext';
import { useNotes } from './useNotes';

afterEach(() => setTransportForTesting(undefined));

const tools = { characters: false, worlds: false, locations: false, spells: false, notes: false };
const openBook = (extra: Partial<OpenBook> = {}): OpenBook => ({
  bookId: 'b1', title: 'T', subTitle: '', summary: '', publicationDate: null, desiredWordCount: 0, totalWordCount: 0,
  sorvaneEnabled: true, tools, seriesId: null, serie: 0, coverImage: '', localBook: false, ...extra,
});

const clue = { id: 't1', name: 'Indice', color: '#2196F3' };
const lore = { id: 't2', name: 'Mythe', color: '#FFA726' };
const port = { id: 'n1', title: 'Port', content: 'Le port...', tags: [clue], bookId: 'b1', seriesId: null };
const listed = { enabled: true, notes: [port], tags: [clue, lore] };

function mount(book: OpenBook) {
  const alerts = { errorMessage: vi.fn(), successMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };
  const setBook = vi.fn();
  const wrapper = ({ children }: { children: ReactNode }) => (
    <AlertContext.Provider value={alerts}>
      <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
        <OfflineModeContext.Provider
          value={{ offlineMode: initialOfflineMode(), setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => false }}
        >
          <BookContext.Provider value={{ book, setBook }}>{children}</BookContext.Provider>
        </OfflineModeContext.Provider>
      </SessionContext.Provider>
    </AlertContext.Provider>
  );
  return { hook: renderHook(() => useNotes(book.bookId), { wrapper }), alerts, setBook };
}

async function loaded(book: OpenBook) {
  const mounted = mount(book);
  await waitFor(() => expect(mounted.hook.result.current.isLoading).toBe(false));
  return mounted;
}

describe('useNotes: the road of each call', () => {
  it('a local book lists, creates and moves through the local commands only', async () => {
    const fake = installFakeChannels();
    fake.command('get_note_list', () => listed);
    fake.command('create_note', () => 'n2');
    fake.command('move_note', () => true);
    const { hook, setBook } = await loaded(openBook({ localBook: true, seriesId: 's1' }));
    expect(fake.commandCalls('get_note_list')).toEqual([{ bookId: 'b1', seriesId: 's1' }]);
    expect(hook.result.current.toolEnabled).toBe(true);
    expect(hook.result.current.canChooseScope).toBe(true);
    // The open book's switches take the list's `enabled` for notes.
    const update = setBook.mock.calls[0][0] as (open: OpenBook) => OpenBook;
    expect(update(openBook({ tools: { ...tools, worlds: true } })).tools).toEqual({ ...tools, worlds: true, notes: true });

    // A new note on the series: its owner comes from the chosen scope.
    act(() => hook.result.current.addNewNote());
    act(() => hook.result.current.setNewNoteScope('series'));
    act(() => hook.result.current.updateNoteField('title', 'Légendes'));
    act(() => hook.result.current.updateNoteField('content', 'Les anciens, tout au long.'));
    act(() => hook.result.current.updateNoteField('tags', ['t2', 't1']));
    await act(() => hook.result.current.exitEditMode(true));
    expect(fake.commandCalls('create_note')).toEqual([
      { ownerType: 'series', ownerId: 's1', title: 'Légendes', content: 'Les anciens, tout au long.', tags: ['t2', 't1'] },
    ]);
    // Appended with the whole content and its tags in the order of the tag list.
    expect(hook.result.current.notes[1]).toEqual({
      id: 'n2', title: 'Légendes', content: 'Les anciens, tout au long.', tags: [clue, lore], bookId: null, seriesId: 's1',
    });
    expect([hook.result.current.viewMode, hook.result.current.selectedNote]).toEqual(['list', null]);

    await act(() => hook.result.current.moveNote('n1', 'series'));
    expect(fake.commandCalls('move_note')).toEqual([{ noteId: 'n1', ownerType: 'series', ownerId: 's1' }]);
    expect(hook.result.current.notes[0]).toMatchObject({ bookId: null, seriesId: 's1' });
    expect(fake.webCalls.filter((call) => call.path.startsWith('note/'))).toEqual([]);
  });

  it('a server book lists, updates and deletes a tag on the web service, the series chosen for new tags', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'note/list', () => listed);
    fake.route('GET', 'note/detail', () => ({ ...port, content: 'Le port au matin, tout entier.', tags: ['t1'] }));
    fake.route('PUT', 'note/update', () => true);
    fake.route('DELETE', 'note/tag/delete', () => true);
    const { hook, alerts } = await loaded(openBook({ seriesId: 's1' }));
    expect(fake.webCalls[0].query).toMatchObject({ bookid: 'b1', seriesid: 's1' });

    await act(() => hook.result.current.enterDetailMode(hook.result.current.notes[0]));
    expect(hook.result.current.selectedNote?.content).toBe('Le port au matin, tout entier.');
    act(() => hook.result.current.enterEditMode());
    act(() => hook.result.current.updateNoteField('title', 'Le port'));
    await act(() => hook.result.current.exitEditMode(true));
    const update = fake.webCalls.find((call) => call.path === 'note/update')!;
    expect(update.body).toEqual({ id: 'n1', title: 'Le port', content: 'Le port au matin, tout entier.', tags: ['t1'] });
    expect(hook.result.current.viewMode).toBe('detail');
    expect(hook.result.current.notes[0]).toMatchObject({ title: 'Le port', content: 'Le port au matin, tout entier.', bookId: 'b1' });
    expect(alerts.successMessage).toHaveBeenCalledWith('Note mise à jour avec succès.');

    act(() => hook.result.current.setNewNoteScope('series'));
    await act(async () => {
      expect(await hook.result.current.deleteTag('t1')).toBe(true);
    });
    const deletion = fake.webCalls.find((call) => call.path === 'note/tag/delete')!.body as Record<string, unknown>;
    expect(deletion).toMatchObject({ tagId: 't1', ownerType: 'series', ownerId: 's1' });
    expect(Math.abs(Number(deletion.deletedAt) - Date.now() / 1000)).toBeLessThan(60);
    expect(hook.result.current.tags).toEqual([lore]);
    // The list row keeps its chip until the next load.
    expect(hook.result.current.notes[0].tags).toEqual([clue]);
    expect(fake.host.calls.some((call) => call.name.includes('note'))).toBe(false);
  });
});

describe('useNotes: refusals and failures leave the screen as it was', () => {
  it.each([
    { name: 'a note without title', title: '', answer: 'n2', shown: 'Le titre de la note est requis.', called: false },
    { name: 'an empty answer', title: 'Port', answer: '', shown: "Erreur lors de l'ajout de la note.", called: true },
    { name: 'a refusal', title: 'Port', answer: new Error('Impossible de créer la note.'), shown: 'Impossible de créer la note.', called: true },
  ])('creating: $name', async ({ title, answer, shown, called }) => {
    const fake = installFakeChannels();
    fake.command('get_note_list', () => listed);
    fake.command('create_note', () => {
      if (answer instanceof Error) throw answer;
      return answer;
    });
    const { hook, alerts } = await loaded(openBook({ localBook: true }));
    act(() => hook.result.current.addNewNote());
    act(() => hook.result.current.updateNoteField('title', title));
    await act(() => hook.result.current.exitEditMode(true));
    expect(alerts.errorMessage).toHaveBeenCalledWith(shown);
    expect(fake.commandCalls('create_note').length).toBe(called ? 1 : 0);
    expect(hook.result.current.viewMode).toBe('edit');
    expect(hook.result.current.notes).toEqual([port]);
  });

  it.each([
    { name: 'moving, answered false', run: 'move', answer: false, shown: 'Erreur lors du déplacement de la note.' },
    { name: 'moving, refused', run: 'move', answer: new Error('Note non trouvée.'), shown: 'Note non trouvée.' },
    { name: 'deleting, answered false', run: 'delete', answer: false, shown: 'Erreur lors de la suppression de la note.' },
  ])('$name', async ({ run, answer, shown }) => {
    const fake = installFakeChannels();
    fake.command('get_note_list', () => listed);
    fake.command('get_note_detail', () => ({ ...port, tags: ['t1'] }));
    const write = () => {
      if (answer instanceof Error) throw answer;
      return answer;
    };
    fake.command('move_note', write);
    fake.command('delete_note', write);
    const { hook, alerts } = await loaded(openBook({ localBook: true, seriesId: 's1' }));
    await act(() => hook.result.current.enterDetailMode(hook.result.current.notes[0]));
    await act(async () => {
      if (run === 'move') expect(await hook.result.current.moveNote('n1', 'series')).toBe(false);
      else await hook.result.current.deleteNote('n1');
    });
    expect(alerts.errorMessage).toHaveBeenCalledWith(shown);
    expect(hook.result.current.notes).toEqual([port]);
    expect(hook.result.current.selectedNote).toMatchObject({ id: 'n1', bookId: 'b1', seriesId: null });
  });

  it('a book without a series moves nothing, and new notes and tags belong to the book whatever the scope says', async () => {
    const fake = installFakeChannels();
    fake.command('get_note_list', () => listed);
    fake.command('create_note_tag', (data) => ({ id: 't3', name: data.name, color: data.color }));
    const { hook } = await loaded(openBook({ localBook: true }));
    expect(hook.result.current.canChooseScope).toBe(false);
    await act(async () => {
      expect(await hook.result.current.moveNote('n1', 'series')).toBe(false);
    });
    act(() => hook.result.current.setNewNoteScope('series'));
    await act(() => hook.result.current.createTag('Piste', '#EF5350'));
    expect(fake.commandCalls('create_note_tag')).toEqual([{ ownerType: 'book', ownerId: 'b1', name: 'Piste', color: '#EF5350' }]);
    expect(hook.result.current.tags.map((tag) => tag.id)).toEqual(['t1', 't2', 't3']);
    expect(fake.commandCalls('move_note')).toEqual([]);
  });

  it('leaving an edit without saving brings the note back as it was; a late detail of another note is dropped', async () => {
    const fake = installFakeChannels();
    const other = { ...port, id: 'n2', title: 'Autre', tags: [] };
    fake.command('get_note_list', () => ({ ...listed, notes: [port, other] }));
    fake.command('get_note_detail', (data) => ({ ...port, id: data.noteId, content: `${String(data.noteId)} whole`, tags: [] }));
    const { hook } = await loaded(openBook({ localBook: true }));
    await act(() => hook.result.current.enterDetailMode(hook.result.current.notes[0]));
    act(() => hook.result.current.enterEditMode());
    act(() => hook.result.current.updateNoteField('title', 'Changed'));
    await act(() => hook.result.current.exitEditMode(false));
    expect(hook.result.current.viewMode).toBe('detail');
    expect(hook.result.current.selectedNote).toMatchObject({ id: 'n1', title: 'Port', content: 'n1 whole' });

    let release: (() => void) | null = null;
    fake.host.answers.set('get_note_detail', (args) => {
      const id = String((args as { data: { noteId: string } }).data.noteId);
      if (id === 'n2') return { ...other, content: 'n2 whole', tags: [] };
      return new Promise((resolve) => (release = () => resolve({ ...port, content: 'late', tags: [] })));
    });
    let first: Promise<void> | undefined;
    act(() => {
      first = hook.result.current.selectNote(hook.result.current.notes[0]);
    });
    await act(() => hook.result.current.selectNote(hook.result.current.notes[1]));
    await waitFor(() => expect(release).not.toBeNull());
    await act(async () => {
      release!();
      await first;
    });
    expect(hook.result.current.selectedNote).toMatchObject({ id: 'n2', content: 'n2 whole' });
  });
});
