import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { BookContext, type OpenBook } from '../book/BookContext';
import { installFakeChannels } from '../characters/fakeChannels.test-helper';
import { initialOfflineMode, OfflineModeContext } from '../offline/OfflineModeContext';
import { setTransportForTesting } from '../platform/transport';
import { SessionContext } from '../session/SessionContext';
import { useLocations } from './useLocations';

afterEach(() => {
  setTransportForTesting(undefined);
  vi.restoreAllMocks();
});

const tools = { characters: false, worlds: false, locations: true, spells: false, notes: false };
const openBook = (extra: Partial<OpenBook> = {}): OpenBook => ({
  bookId: 'b1', title: 'T', subTitle: '', summary: '', publicationDate: null, desiredWordCount: 0, totalWordCount: 0,
  sorvaneEnabled: true, tools, seriesId: 's1', serie: 1, coverImage: '', localBook: false, ...extra,
});

const port = { id: 'e1', name: 'Port', description: '', subElements: [{ id: 'x1', name: 'Quai', description: 'Long' }] };
const city = { id: 'l1', name: 'Cité', elements: [port], seriesLocationId: null };
const sea = { id: 'sl1', name: 'Mer', elements: [{ id: 'se1', name: 'Île', description: 'Ronde', subElements: [{ id: 'sx1', name: 'Crique', description: 'Sable' }] }] };

function mount(entityType: 'book' | 'series', entityId: string, book: OpenBook | null) {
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
  const hook = renderHook(() => useLocations({ entityType, entityId }), { wrapper });
  return { hook, alerts };
}

describe('useLocations on a local book', () => {
  it('adds, refuses a name of blanks without sending, removes in seconds and saves the whole tree', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'series/location/list', () => []);
    fake.command('get_all_locations', () => ({ locations: [city], enabled: true }));
    fake.command('add_location_section', () => 'l2');
    fake.command('delete_location_sub_element', () => true);
    fake.command('update_locations', () => ({ message: 'ok', success: true }));
    vi.spyOn(Date, 'now').mockReturnValue(1_700_000_000_500);
    const { hook, alerts } = mount('book', 'b1', openBook({ localBook: true }));
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    expect(hook.result.current.sections).toEqual([city]);

    act(() => hook.result.current.setNewSectionName('   '));
    await act(() => hook.result.current.addSection());
    expect(alerts.errorMessage).toHaveBeenLastCalledWith('Le nom de la section ne peut pas être vide.');
    expect(fake.commandCalls('add_location_section')).toEqual([]);
    act(() => hook.result.current.setNewSectionName(' Désert '));
    await act(() => hook.result.current.addSection());
    expect(fake.commandCalls('add_location_section')).toEqual([{ locationName: ' Désert ', bookId: 'b1', id: null, seriesLocationId: null }]);
    expect(hook.result.current.sections[1]).toEqual({ id: 'l2', name: ' Désert ', elements: [], seriesLocationId: null });

    await act(() => hook.result.current.removeSubElement('l1', 0, 0));
    expect(fake.commandCalls('delete_location_sub_element')).toEqual([{ subElementId: 'x1', bookId: 'b1', deletedAt: 1_700_000_000 }]);
    act(() => hook.result.current.updateElement('l1', 0, 'description', 'Salé'));
    await act(() => hook.result.current.saveLocations());
    expect(fake.commandCalls('update_locations')[0].locations).toEqual([
      { ...city, elements: [{ ...port, description: 'Salé', subElements: [] }] },
      { id: 'l2', name: ' Désert ', elements: [], seriesLocationId: null },
    ]);
    expect(alerts.successMessage).toHaveBeenCalledWith('Emplacements sauvegardés avec succès.');
  });

  it('imports a series location with its descriptions saved at once, and links an export through the local command', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'series/location/list', () => [sea]);
    fake.route('POST', 'series/location/section/add', () => 'sl2');
    fake.command('get_all_locations', () => ({ locations: [city], enabled: true }));
    let next = 0;
    fake.command('add_location_section', () => 'l9');
    fake.command('add_location_element', () => 'e9');
    fake.command('add_location_sub_element', () => `x${++next}`);
    fake.command('update_locations', () => ({ message: 'ok', success: true }));
    fake.command('update_location_section_with_series_link', () => true);
    const { hook, alerts } = mount('book', 'b1', openBook({ localBook: true }));
    await waitFor(() => expect(hook.result.current.seriesLocations).toHaveLength(1));

    await act(() => hook.result.current.importFromSeries('sl1'));
    expect(fake.commandCalls('add_location_section')).toEqual([{ locationName: 'Mer', bookId: 'b1', id: null, seriesLocationId: 'sl1' }]);
    const imported = { id: 'l9', name: 'Mer', seriesLocationId: 'sl1', elements: [{ id: 'e9', name: 'Île', description: 'Ronde', subElements: [{ id: 'x1', name: 'Crique', description: 'Sable' }] }] };
    expect(fake.commandCalls('update_locations')).toEqual([{ locations: [imported] }]);
    expect(alerts.successMessage).not.toHaveBeenCalled();

    await act(() => hook.result.current.exportToSeries(hook.result.current.sections[0]));
    expect(fake.webCalls.find((call) => call.path === 'series/location/section/add')?.body).toEqual({ seriesId: 's1', name: 'Cité' });
    expect(fake.commandCalls('update_location_section_with_series_link')).toEqual([{ sectionId: 'l1', sectionName: 'Cité', seriesLocationId: 'sl2' }]);
    expect(fake.webCalls.some((call) => call.path === 'location/section/update')).toBe(false);
    expect(hook.result.current.sections[0].seriesLocationId).toBe('sl2');
    expect(alerts.successMessage).toHaveBeenCalledWith('Lieu exporté vers la série avec succès.');
  });

  it('restores the texts as they were when editing began, keeping removals that were stored', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'series/location/list', () => []);
    fake.command('get_all_locations', () => ({ locations: [city], enabled: true }));
    const { hook } = mount('book', 'b1', openBook({ localBook: true, seriesId: null }));
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    act(() => hook.result.current.enterDetailMode(0));
    act(() => hook.result.current.enterEditMode());
    act(() => hook.result.current.updateSubElement('l1', 0, 0, 'description', 'Court'));
    expect(hook.result.current.sections[0].elements[0].subElements[0].description).toBe('Court');
    await act(() => hook.result.current.exitEditMode(false));
    expect(hook.result.current.viewMode).toBe('detail');
    expect(hook.result.current.sections[0].elements[0].subElements[0].description).toBe('Long');
  });
});

describe('useLocations on the web service', () => {
  it('a server book: every call to the service, the export linked by location/section/update', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'location/all', () => ({ locations: [city], enabled: false }));
    fake.route('GET', 'series/location/list', () => []);
    fake.route('POST', 'location/element/add', () => 'e2');
    fake.route('DELETE', 'location/delete', () => true);
    fake.route('POST', 'series/location/section/add', () => 'sl5');
    fake.route('POST', 'location/section/update', () => true);
    const { hook } = mount('book', 'b1', openBook());
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    expect(hook.result.current.toolEnabled).toBe(false);
    act(() => hook.result.current.setNewElementNames({ l1: 'Marché' }));
    await act(() => hook.result.current.addElement('l1'));
    await act(() => hook.result.current.exportToSeries(hook.result.current.sections[0]));
    await act(() => hook.result.current.removeSection('l1'));
    expect(fake.webCalls.map((call) => [call.method, call.path, call.body])).toEqual([
      ['GET', 'location/all', undefined],
      ['GET', 'series/location/list', undefined],
      ['POST', 'location/element/add', { bookId: 'b1', locationId: 'l1', elementName: 'Marché' }],
      ['POST', 'series/location/section/add', { seriesId: 's1', name: 'Cité' }],
      ['POST', 'location/section/update', { sectionId: 'l1', sectionName: 'Cité', seriesLocationId: 'sl5' }],
      ['DELETE', 'location/delete', expect.objectContaining({ locationId: 'l1' })],
    ]);
    expect(fake.commandCalls('get_all_locations')).toEqual([]);
    expect(hook.result.current.sections).toEqual([]);
  });

  it('a series: read from the service, its texts read-only, so a save stores and announces nothing', async () => {
    const fake = installFakeChannels();
    fake.route('GET', 'series/location/list', () => [sea]);
    const { hook, alerts } = mount('series', 's1', null);
    await waitFor(() => expect(hook.result.current.isLoading).toBe(false));
    expect(hook.result.current.sections).toEqual([sea]);
    expect(hook.result.current.canSave).toBe(false);
    act(() => hook.result.current.enterDetailMode(0));
    act(() => hook.result.current.enterEditMode());
    await act(() => hook.result.current.exitEditMode(true));
    expect(fake.webCalls.map((call) => call.path)).toEqual(['series/location/list']);
    expect(alerts.successMessage).not.toHaveBeenCalled();
  });
});
