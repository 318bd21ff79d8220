// The characters of a book or of a series for the character screens: the
// list, the selected character and its view, and every change made on the
// book's channel (the local back end or the web service) or the series'.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useBook } from '../book/BookContext';
import type { CharacterListResponse } from '../commands/records/characters';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import { channelOf, exportCharacterToSeries, listSeriesCharacters, type ChannelKind } from './characterChannel';
import {
  categoryOf, copyOf, screenCharacterOf, seriesValuesOf, statusOf, type CharacterSection, type ScreenCharacter,
} from './characterModel';
import { addNew, leaveEditing, listView, showDetail, startEditing, type ViewState } from './viewModes';

export type EntityType = 'book' | 'series';

const noTools = { characters: false, worlds: false, locations: false, spells: false, notes: false };

const failed = (answer: unknown) => answer === false || answer === '' || answer === null || answer === undefined;

export function useCharacterData(entityType: EntityType, entityId: string) {
  const t = useTranslations();
  const alerts = useAlerts();
  const { book, setBook } = useBook();
  const { session } = useSession();
  const { lang } = useLang();
  const { isCurrentlyOffline } = useOfflineMode();

  const isSeriesMode = entityType === 'series';
  const bookSeriesId = !isSeriesMode && typeof book?.seriesId === 'string' && book.seriesId ? book.seriesId : null;
  const kind: ChannelKind = isSeriesMode ? 'series' : isCurrentlyOffline() || book?.localBook ? 'local' : 'server';
  const token = session.accessToken;
  const channel = useMemo(
    () => channelOf({ kind, token, lang, bookId: book?.bookId ?? '' }),
    [kind, token, lang, book?.bookId],
  );

  const [characters, setCharacters] = useState<ScreenCharacter[]>([]);
  const [seriesCharacters, setSeriesCharacters] = useState<ScreenCharacter[]>([]);
  const [view, setView] = useState<ViewState>(listView);
  const [bookToolEnabled, setBookToolEnabled] = useState<boolean>(book?.tools?.characters ?? false);
  const [isLoading, setIsLoading] = useState(true);
  const viewRef = useRef(view);
  viewRef.current = view;

  // A failure's message, or the general text when `fallback` asks for one.
  const showFailure = useCallback(
    (failure: unknown, fallback = true) => {
      const message = messageOf(failure);
      if (message) alerts.errorMessage(message);
      else if (fallback) alerts.errorMessage(t('common.unknownError'));
    },
    [alerts, t],
  );

  const refreshCharacters = useCallback(async () => {
    if (!entityId) return;
    setIsLoading(true);
    try {
      if (isSeriesMode) {
        const answer = (await channel.list(entityId, true)) as Record<string, unknown>[];
        setCharacters((Array.isArray(answer) ? answer : []).map(screenCharacterOf));
      } else {
        const answer = (await channel.list(entityId, book?.tools?.characters ?? false)) as CharacterListResponse;
        setCharacters((answer.characters ?? []).map((item) => screenCharacterOf(item as unknown as Record<string, unknown>)));
        setBookToolEnabled(Boolean(answer.enabled));
        // The open book as it is when the answer arrives, not as it was
        // when the call left: only its characters switch is replaced.
        setBook((current) =>
          current && { ...current, tools: { ...noTools, ...current.tools, characters: Boolean(answer.enabled) } },
        );
      }
    } catch (failure) {
      showFailure(failure);
    } finally {
      setIsLoading(false);
    }
  }, [entityId, isSeriesMode, channel, showFailure, setBook]);

  const refreshSeriesCharacters = useCallback(async () => {
    if (isSeriesMode || !bookSeriesId) return;
    try {
      const answer = await listSeriesCharacters(bookSeriesId, token, lang);
      setSeriesCharacters((Array.isArray(answer) ? answer : []).map(screenCharacterOf));
    } catch (failure) {
      showFailure(failure, false);
    }
  }, [isSeriesMode, bookSeriesId, token, lang, showFailure]);

  useEffect(() => {
    void refreshCharacters();
  }, [refreshCharacters]);
  useEffect(() => {
    void refreshSeriesCharacters();
  }, [refreshSeriesCharacters]);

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
    [seriesCharacters, isSeriesMode, channel, entityId, alerts, t, showFailure],
  );

  const exportToSeries = useCallback(async () => {
    const selected = viewRef.current.selectedCharacter;
    if (!selected || selected.id === null || !bookSeriesId) return;
    try {
      const exported = await exportCharacterToSeries(selected, bookSeriesId, token, lang);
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
  }, [bookSeriesId, token, lang, alerts, t, showFailure]);

  const exitEditMode = useCallback(
    async (save: boolean) => {
      if (save && !(await saveCharacter())) return;
      // A successful creation has already gone back to the list.
      setView((state) => (state.viewMode === 'edit' ? leaveEditing(state, save) : state));
    },
    [saveCharacter],
  );

  return {
    characters,
    seriesCharacters,
    selectedCharacter: view.selectedCharacter,
    characterBackup: view.characterBackup,
    viewMode: view.viewMode,
    toolEnabled: isSeriesMode ? true : bookToolEnabled,
    isLoading,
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
    refreshCharacters,
    refreshSeriesCharacters,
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
