import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { BookContext, type OpenBook } from '../book/BookContext';
import { installFakeChannels } from '../characters/fakeChannels.test-helper';
import { initialOfflineMode, OfflineModeContext } from '../offline/OfflineModeContext';
import { setTransportForTesting } from '../platform/transport';
import { SessionContext } from '../session/SessionContext';
import { previewOf } from './spellModel';
import { useSpells } from './useSpells';

afterEach(() => setTransportForTesting(undefined));

const tools = { characters: false, worlds: false, locations: false, spells: true, notes: false };
const openBook = (extra: Partial<OpenBook> = {}): OpenBook => ({
  bookId: 'b1', title: 'T', subTitle: '', summary: '', publicationDate: null, desiredWordCount: 0, totalWordCount: 0,
  sorvaneEnabled: true, tools, seriesId: null, serie: 0, coverImage: '', localBook: false, ...extra,
});

const fire = { id: 't1', name: 'Feu', color: '#EF5350' };
const detailOf = (id: string, extra: Record<string, unknown> = {}) => ({
  id, name: id, description: `${id} whole`, appearance: '', tags: [], powerLevel: null, components: null,
  limitations: null, notes: null, seriesSpellId: null, ...extra,
});

function mount(entity: 'book' | 'series', entityId: string, book: OpenBook | null) {
  const alerts = { errorMessage: vi.fn(), successMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };
  const wrapper = ({ children }: { children: ReactNode }) => (
    <AlertContext.Provider value={alerts}>
      <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
        <OfflineModeContext.Provider
          value={{ offlineMode: initialOfflineMode(), setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => false }}
        >
          <BookContext.Provider value={{ book, setBook: vi.fn() }}>{children}</BookContext.Provider>
        </OfflineModeContext.Provider>
      </SessionContext.Provider>
    </AlertContext.Provider>
  );
  return { hook: renderHook(() => useSpells(entity, entityId), { wrapper }), alerts };
}

describe('the description preview', () => {
  it.each([
    ['short', 'abc', 'abc'],
    ['150 characters', 'é'.repeat(150), 'é'.repeat(150)],
    ['151 characters', 'é'.repeat(151), `${'é'.repeat(150)}...`],
  ])('%s', (_, text, shown) => expect(previewOf(text)).toBe(shown));
});

describe('useSpells', () => {
  it('on a local book: a saved spell stays shown with its saved values; a late detail of another spell is dropped', async () => {
    const fake = installFakeChannels();
    fake.command('get_spell_list', () => ({
      enabled: true,
      spells: [{ id: 's1', name: 'One', description: 'short', tags: [fire], seriesSpellId: null }, { id: 's2', name: 'Two', description: '', tags: [], seriesSpellId: null }],
      tags: [fire],
    }));
    let releaseFirst: (() => void) | null = null;
    fake.command('get_spell_detail', (data) => detailOf(String(data.spellId), { tags: data.spellId === 's1' ? ['t1'] : [] }));
    fake.command('update_spell', () => true);
    const { hook, alerts } = mount('book', 'b1', openBook({ localBook: true }));
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));

    await act(() => hook.result.current.enterDetailMode(hook.result.current.spells[0]));
    expect(hook.result.current.selectedSpell?.description).toBe('s1 whole');
    act(() => hook.result.current.enterEditMode());
    act(() => hook.result.current.updateSpellField('name', 'Renamed'));
    await act(() => hook.result.current.exitEditMode(true));
    expect(hook.result.current.viewMode).toBe('detail');
    expect(hook.result.current.selectedSpell).toMatchObject({ id: 's1', name: 'Renamed', description: 's1 whole', tags: ['t1'] });
    expect(hook.result.current.spells[0]).toMatchObject({ name: 'Renamed', tags: [fire] });
    expect(alerts.successMessage).toHaveBeenCalledWith('Sort mis à jour avec succès.');
    // The save sends no link: the stored one stays.
    expect((fake.commandCalls('update_spell')[0].spell as Record<string, unknown>).seriesSpellId).toBeUndefined();

    // The first detail answers only after the second spell was selected.
    fake.host.answers.set('get_spell_detail', (args) => {
      const id = String((args as { data: { spellId: string } }).data.spellId);
      if (id === 's2') return detailOf('s2');
      return new Promise((resolve) => (releaseFirst = () => resolve(detailOf('s1', { description: 'late' }))));
    });
    let first: Promise<void> | undefined;
    act(() => {
      first = hook.result.current.selectSpell(hook.result.current.spells[0]);
    });
    await act(() => hook.result.current.selectSpell(hook.result.current.spells[1]));
    await waitFor(() => expect(releaseFirst).not.toBeNull());
    await act(async () => {
      releaseFirst!();
      await first;
    });
    expect(hook.result.current.selectedSpell).toMatchObject({ id: 's2', description: 's2 whole' });
  });

  it('series mode: tag ids become the series tags, an unknown id shows as itself', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'series/spell/list', () => ({ spells: [{ id: 'ss1', name: 'Aegis', description: 'd', tags: ['t1', 'gone'] }], tags: [fire] }));
    const { hook } = mount('series', 'series-1', null);
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    expect(hook.result.current.spells[0].tags).toEqual([fire, { id: 'gone', name: 'gone', color: null }]);
    expect(fake.webCalls[0].query.seriesid).toBe('series-1');
  });

  it('a server book: the export creates the series spell with no tags and links the book spell on the web service', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'spell/list', () => ({ enabled: true, spells: [{ id: 's1', name: 'One', description: '', tags: [fire] }], tags: [fire] }));
    fake.route('GET', 'series/spell/list', () => ({ spells: [], tags: [] }));
    fake.route('GET', 'spell/detail', () => detailOf('s1', { tags: ['t1'], notes: '' }));
    fake.route('POST', 'series/spell/add', () => 'ss-new');
    fake.route('PUT', 'spell/update', () => true);
    const { hook, alerts } = mount('book', 'b1', openBook({ seriesId: 'series-1' }));
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    await act(() => hook.result.current.enterDetailMode(hook.result.current.spells[0]));
    await act(() => hook.result.current.exportToSeries());
    const creation = fake.webCalls.find((call) => call.path === 'series/spell/add')!.body as Record<string, unknown>;
    expect(creation).toMatchObject({ seriesId: 'series-1', name: 'One', tags: [], notes: null });
    const link = fake.webCalls.find((call) => call.path === 'spell/update')!.body as Record<string, unknown>;
    expect(link).toMatchObject({ id: 's1', seriesSpellId: 'ss-new', tags: ['t1'] });
    expect(hook.result.current.selectedSpell?.seriesSpellId).toBe('ss-new');
    expect(hook.result.current.seriesSpells.map((spell) => spell.id)).toEqual(['ss-new']);
    expect(alerts.successMessage).toHaveBeenCalledWith('Sort exporté vers la série avec succès.');
  });
});
