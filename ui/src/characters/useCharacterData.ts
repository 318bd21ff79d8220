// The characters of a book or of a series for the character screens: the
// list, the selected character and its view, and every change made on the
// book's channel (the local back end or the web service) or the series'.
import { useCallback, useMemo, useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { useBook } from '../book/BookContext';
import { useBookChannel } from '../book/useBookChannel';
import type { CharacterListResponse } from '../commands/records/characters';
import { useTranslations } from '../i18n/useTranslations';
import { useToolList, type EntityType } from '../story-bible/useToolList';
import { bookCharacterChannel, exportCharacterToSeries, listSeriesCharacters, seriesCharacterChannel } from './characterChannel';
import {
  categoryOf, copyOf, screenCharacterOf, seriesValuesOf, statusOf, type CharacterSection, type ScreenCharacter,
} from './characterModel';
import { addNew, leaveEditing, listView, showDetail, startEditing, type ViewState } from './viewModes';

export type { EntityType } from '../story-bible/useToolList';

const failed = (answer: unknown) => answer === false || answer === '' || answer === null || answer === undefined;
const screenListOf = (answer: unknown) => (Array.isArray(answer) ? (answer as Record<string, unknown>[]) : []).map(screenCharacterOf);

export function useCharacterData(entityType: EntityType, entityId: string) {
  const t = useTranslations();
  const alerts = useAlerts();
  const { book } = useBook();
  const web = useWebService();
  const bookChannel = useBookChannel();

  const isSeriesMode = entityType === 'series';
  const bookId = book?.bookId ?? '';
  // The book channel is made anew when the sync lists change; the calls
  // follow it, the list reloads only when its road or the web service does.
  const latestBookChannel = useRef(bookChannel);
  latestBookChannel.current = bookChannel;
  const road = bookChannel.road;
  const channel = useMemo(
    () => (isSeriesMode ? seriesCharacterChannel(web) : bookCharacterChannel(bookChannel, bookId)),
    [isSeriesMode, web, bookChannel, bookId],
  );
  const listOwn = useCallback(
    async (id: string) => {
      if (isSeriesMode) return { entries: screenListOf(await listSeriesCharacters(web, id)) };
      const answer = (await bookCharacterChannel(latestBookChannel.current, bookId).list(id)) as CharacterListResponse;
      return { entries: screenListOf(answer.characters), enabled: Boolean(answer.enabled) };
    },
    // the road is what the channel changes for here
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [isSeriesMode, web, bookId, road],
  );
  const listSeries = useCallback(async (seriesId: string) => screenListOf(await listSeriesCharacters(web, seriesId)), [web]);
  const list = useToolList<ScreenCharacter>('characters', entityType, entityId, { listOwn, listSeries });
  const { seriesEntries: seriesCharacters, setEntries: setCharacters, setSeriesEntries: setSeriesCharacters, bookSeriesId, showFailure } = list;

  const [view, setView] = useState<ViewState>(listView);
  const viewRef = useRef(view);
  viewRef.current = view;

  // A new selection, or a change of the current one (none stays none).
  const setSelectedCharacter = useCallback(
    (next: ScreenCharacter | null | ((current: ScreenCharacter) => ScreenCharacter)) => {
      setView((state) => ({
        ...state,
        selectedCharacter:
          typeof next === 'function' ? (state.selectedCharacter ? next(state.selectedCharacter) : null) : next,
      }));
    },
    [],
  );

  const updateCharacterField = useCallback((key: keyof ScreenCharacter, value: unknown) => {
    setView((state) =>
      state.selectedCharacter ? { ...state, selectedCharacter: { ...state.selectedCharacter, [key]: value } } : state,
    );
  }, []);

  // True when the character was stored; a refused or failed save changes nothing.
  const saveCharacter = useCallback(async (): Promise<boolean> => {
    const selected = viewRef.current.selectedCharacter;
    if (!selected) return false;
    try {
      if (selected.id === null) {
        if (!selected.name) {
          alerts.errorMessage(t('characterComponent.errorNameRequired'));
          return false;
        }
        if (selected.category === 'none') {
          alerts.errorMessage(t('characterComponent.errorCategoryRequired'));
          return false;
        }
        const id = await channel.create(entityId, selected);
        if (failed(id) || typeof id !== 'string') {
          alerts.errorMessage(t('characterComponent.errorAddCharacter'));
          return false;
        }
        setCharacters((list) => [...list, { ...selected, id }]);
        setView(listView);
        return true;
      }
      const updated = await channel.update(selected);
      if (updated !== true) {
        alerts.errorMessage(t('characterComponent.errorUpdateCharacter'));
        return false;
      }
      setCharacters((list) => list.map((character) => (character.id === selected.id ? copyOf(selected) : character)));
      alerts.successMessage(t('characterComponent.successUpdate'));
      return true;
    } catch (failure) {
      showFailure(failure);
      return false;
    }
  }, [alerts, t, channel, entityId, showFailure]);

  const deleteCharacter = useCallback(
    async (characterId: string) => {
      try {
        const deleted = await channel.remove(characterId);
        if (failed(deleted)) {
          alerts.errorMessage(t('characterComponent.errorDeleteCharacter'));
          return;
        }
        setCharacters((list) => list.filter((character) => character.id !== characterId));
        setView(listView);
        alerts.successMessage(t('characterComponent.successDelete'));
      } catch (failure) {
        showFailure(failure);
      }
    },
    [alerts, t, channel, showFailure],
  );

  const addAttribute = useCallback(
    async (section: CharacterSection, item: { id: string; name: string }) => {
      const selected = viewRef.current.selectedCharacter;
      if (!selected) return;
      const append = (id: string) =>
        setView((state) =>
          state.selectedCharacter
            ? { ...state, selectedCharacter: { ...state.selectedCharacter, [section]: [...state.selectedCharacter[section], { id, name: item.name }] } }
            : state,
        );
      // Not stored yet: the item travels with the creation.
      if (selected.id === null) return append('');
      try {
        const id = await channel.addAttribute(selected.id, section, item.name);
        if (failed(id)) {
          alerts.errorMessage(t('characterComponent.errorAddAttribute'));
          return;
        }
        append(String(id));
      } catch (failure) {
        showFailure(failure);
      }
    },
    [alerts, t, channel, showFailure],
  );

  const removeAttribute = useCallback(
    async (section: CharacterSection, position: number, attributeId: string) => {
      const selected = viewRef.current.selectedCharacter;
      if (!selected) return;
      const drop = () =>
        setView((state) =>
          state.selectedCharacter
            ? { ...state, selectedCharacter: { ...state.selectedCharacter, [section]: state.selectedCharacter[section].filter((_, index) => index !== position) } }
            : state,
        );
      if (selected.id === null) return drop();
      try {
        const removed = await channel.removeAttribute(attributeId);
        if (failed(removed)) {
          alerts.errorMessage(t('characterComponent.errorRemoveAttribute'));
          return;
        }
        drop();
      } catch (failure) {
        showFailure(failure);
      }
    },
    [alerts, t, channel, showFailure],
  );

  const importFromSeries = useCallback(
    async (seriesCharacterId: string) => {
      const source = seriesCharacters.find((character) => character.id === seriesCharacterId);
      if (!source || isSeriesMode) return;
      const record: ScreenCharacter = {
        ...screenCharacterOf({ ...source, id: null }),
        status: statusOf(source.status),
        category: categoryOf(source.category),
        seriesCharacterId,
      };
      try {
        const id = await channel.create(entityId, record);
        if (failed(id) || typeof id !== 'string') {
          alerts.errorMessage(t('characterComponent.importError'));
          return;
        }
        setCharacters((list) => [...list, { ...record, id }]);
      } catch (failure) {
        showFailure(failure, false);
      }
    },
    [seriesCharacters, isSeriesMode, channel, entityId, alerts, t, showFailure, setCharacters],
  );

  const exportToSeries = useCallback(async () => {
    const selected = viewRef.current.selectedCharacter;
    if (!selected || selected.id === null || !bookSeriesId) return;
    try {
      const exported = await exportCharacterToSeries(web, selected, bookSeriesId);
      if (!exported || exported.updated !== true) return;
      const linked = { ...selected, seriesCharacterId: exported.seriesCharacterId };
      setView((state) => ({ ...state, selectedCharacter: linked }));
      setCharacters((list) => list.map((character) => (character.id === linked.id ? copyOf(linked) : character)));
      setSeriesCharacters((list) => [
        ...list,
        screenCharacterOf({ id: exported.seriesCharacterId, ...seriesValuesOf(selected) }),
      ]);
      alerts.successMessage(t('characterComponent.exportSuccess'));
    } catch (failure) {
      showFailure(failure, false);
    }
  }, [bookSeriesId, web, alerts, t, showFailure, setCharacters, setSeriesCharacters]);

  const exitEditMode = useCallback(
    async (save: boolean) => {
      if (save && !(await saveCharacter())) return;
      // A successful creation has already gone back to the list.
      setView((state) => (state.viewMode === 'edit' ? leaveEditing(state, save) : state));
    },
    [saveCharacter],
  );

  return {
    characters: list.entries,
    seriesCharacters: list.seriesEntries,
    selectedCharacter: view.selectedCharacter,
    characterBackup: view.characterBackup,
    viewMode: view.viewMode,
    toolEnabled: list.toolEnabled,
    isLoading: list.isLoading,
    isSeriesMode,
    bookSeriesId,
    addNewCharacter: () => setView(addNew()),
    saveCharacter,
    deleteCharacter,
    updateCharacterField,
    addAttribute,
    removeAttribute,
    importFromSeries,
    exportToSeries,
    refreshCharacters: list.refresh,
    refreshSeriesCharacters: list.refreshSeries,
    setSelectedCharacter,
    enterDetailMode: (character: ScreenCharacter) => setView(showDetail(character)),
    enterEditMode: () => setView(startEditing),
    exitEditMode,
    backToList: () => setView(listView),
    // The screens' read of a stored character's items, on the same channel.
    readAttributes: (characterId: string) => channel.attributes(characterId),
  };
}

export type CharacterData = ReturnType<typeof useCharacterData>;
