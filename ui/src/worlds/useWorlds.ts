// The worlds of a book or a series for the world screens: the list, the
// selected world and its view, and every change. A book's calls go through
// the book's channel (its local commands, or the web service with the
// change queued for a synchronised local copy); a series' worlds and the
// export to the series go to the web service.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useWebService } from '../api/useWebService';
import { useBook } from '../book/BookContext';
import type { WriteRequest } from '../book/bookChannel';
import { useBookChannel } from '../book/useBookChannel';
import type { DataCommandName } from '../commands/commandTable';
import type { WorldElementList, WorldListResponse } from '../commands/records/worlds';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { seriesTypeOf } from './worldSections';
import {
  backupOf, emptyWorld, replaceAt, screenWorldOf, seriesWorldValuesOf, type ScreenWorld, type WorldBackup,
  type WorldText,
} from './worldModel';

export type EntityType = 'book' | 'series';
export type ViewMode = 'list' | 'detail' | 'edit';

const noTools = { characters: false, worlds: false, locations: false, spells: false, notes: false };
const nowInSeconds = () => Math.floor(Date.now() / 1000);
const listOf = (answer: unknown) =>
  (Array.isArray(answer) ? (answer as Record<string, unknown>[]) : []).map(screenWorldOf);
// A creation's answer: the new id, or none.
const idOf = (answer: unknown) => (typeof answer === 'string' && answer !== '' ? answer : null);

export function useWorlds(entityType: EntityType, entityId: string) {
  const t = useTranslations();
  const alerts = useAlerts();
  const { book, setBook } = useBook();
  const web = useWebService();
  const channel = useBookChannel();

  const isSeriesMode = entityType === 'series';
  const bookSeriesId = !isSeriesMode && typeof book?.seriesId === 'string' && book.seriesId ? book.seriesId : null;
  const bookId = book?.bookId ?? '';

  const [worlds, setWorlds] = useState<ScreenWorld[]>([]);
  const [seriesWorlds, setSeriesWorlds] = useState<ScreenWorld[]>([]);
  const [selectedWorldIndex, setSelectedWorldIndex] = useState(0);
  const [toolEnabled, setToolEnabled] = useState<boolean>(isSeriesMode || (book?.tools?.worlds ?? false));
  const [isLoading, setIsLoading] = useState(true);
  const [newWorldName, setNewWorldName] = useState('');
  const [viewMode, setViewMode] = useState<ViewMode>('list');
  const [backup, setBackup] = useState<WorldBackup | null>(null);
  const state = useRef({ worlds, selectedWorldIndex });
  state.current = { worlds, selectedWorldIndex };

  const showFailure = useCallback(
    (failure: unknown, fallback: string | null) => {
      const message = messageOf(failure) ?? fallback;
      if (message) alerts.errorMessage(message);
    },
    [alerts],
  );

  // A change of the book (its channel) or of the series (the web service);
  // a failure is shown and answered as undefined.
  const send = useCallback(
    async <N extends DataCommandName>(bookRequest: WriteRequest<N>, seriesCall: () => Promise<unknown>, failureText: string) => {
      if (!isSeriesMode) return (await channel.write({ ...bookRequest, failureText }))?.answer;
      try {
        return await seriesCall();
      } catch (failure) {
        showFailure(failure, failureText);
        return undefined;
      }
    },
    [isSeriesMode, channel, showFailure],
  );

  useEffect(() => {
    if (!entityId || (!isSeriesMode && !channel.ready)) return;
    let current = true;
    setIsLoading(true);
    const load = async () => {
      try {
        if (isSeriesMode) {
          const answer = await web.get('series/world/list', { seriesid: entityId });
          if (current) setWorlds(listOf(answer));
          return;
        }
        const answer = (await channel.readOrThrow({
          command: 'get_worlds',
          args: { data: { bookId: entityId } },
          server: { method: 'GET', path: 'book/worlds', query: { bookid: entityId } },
        })) as WorldListResponse;
        if (!current) return;
        setWorlds(listOf(answer?.worlds));
        const enabled = Boolean(answer?.enabled);
        setToolEnabled(enabled);
        // The open book as it is when the answer arrives: only its worlds switch changes.
        setBook((open) => open && { ...open, tools: { ...noTools, ...open.tools, worlds: enabled } });
      } catch (failure) {
        if (current) showFailure(failure, t('worldSetting.unknownError'));
      } finally {
        if (current) setIsLoading(false);
      }
    };
    void load();
    return () => {
      current = false;
    };
    // the book's other fields do not reload the list
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [entityId, isSeriesMode, channel.ready, channel.road]);

  const refreshSeriesWorlds = useCallback(async () => {
    if (isSeriesMode || !bookSeriesId) return;
    try {
      setSeriesWorlds(listOf(await web.get('series/world/list', { seriesid: bookSeriesId })));
    } catch (failure) {
      showFailure(failure, null);
    }
  }, [isSeriesMode, bookSeriesId, web, showFailure]);

  useEffect(() => {
    void refreshSeriesWorlds();
  }, [refreshSeriesWorlds]);

  const selectedWorld: ScreenWorld | null = worlds[selectedWorldIndex] ?? null;

  const updateWorldField = useCallback((field: WorldText, value: string) => {
    setWorlds((list) => replaceAt(list, state.current.selectedWorldIndex, (world) => ({ ...world, [field]: value })));
  }, []);

  const addNewWorld = useCallback(async () => {
    if (newWorldName.trim() === '') {
      alerts.errorMessage(t('worldSetting.newWorldNameError'));
      return;
    }
    const worldName = newWorldName;
    const answer = await send(
      {
        command: 'add_world',
        data: { bookId: entityId, worldName },
        server: { method: 'POST', path: 'book/world/add', body: { worldName, bookId: entityId } },
        // The copy gets the world under the server's id, so the element
        // additions queued after it find their world there.
        queued: (serverAnswer) => (idOf(serverAnswer) ? { bookId: entityId, worldName, id: idOf(serverAnswer) } : null),
      },
      () => web.post('series/world/add', { seriesId: entityId, name: worldName }),
      t('worldSetting.unknownError'),
    );
    if (answer === undefined) return;
    const id = idOf(answer);
    if (!id) {
      alerts.errorMessage(t('worldSetting.addWorldError'));
      return;
    }
    const index = state.current.worlds.length;
    setWorlds((list) => [...list, emptyWorld(id, worldName)]);
    setNewWorldName('');
    setSelectedWorldIndex(index);
    setBackup(null);
    setViewMode('edit');
  }, [newWorldName, alerts, t, send, entityId, web]);

  const saveWorld = useCallback(async () => {
    const world = state.current.worlds[state.current.selectedWorldIndex];
    if (!world) return;
    const { seriesWorldId, ...sheet } = world;
    const record = seriesWorldId ? { ...sheet, seriesWorldId } : sheet;
    const answer = await send(
      {
        command: 'update_world',
        data: { world: record },
        server: { method: 'PATCH', path: 'book/world/update', body: { world: record, bookId: entityId } },
        queued: () => null,
      },
      // A series world keeps its name and texts here; its element texts are
      // read-only in series mode (nothing would store them).
      () => web.patch('series/world/update', { worldId: world.id, ...backupOf(world) }),
      t('worldSetting.unknownError'),
    );
    if (answer === undefined) return;
    if (!answer) alerts.errorMessage(t('worldSetting.updateWorldError'));
    else alerts.successMessage(t('worldSetting.updateWorldSuccess'));
  }, [send, entityId, web, alerts, t]);

  const importFromSeries = useCallback(
    async (seriesWorldId: string) => {
      const source = seriesWorlds.find((world) => world.id === seriesWorldId);
      if (!source || isSeriesMode) return;
      const worldName = source.name;
      const answer = await send(
        {
          command: 'add_world',
          data: { bookId: entityId, worldName, seriesWorldId },
          server: { method: 'POST', path: 'book/world/add', body: { worldName, bookId: entityId, seriesWorldId } },
          queued: (serverAnswer) =>
            idOf(serverAnswer) ? { bookId: entityId, worldName, seriesWorldId, id: idOf(serverAnswer) } : null,
        },
        () => Promise.resolve(undefined),
        t('worldSetting.importError'),
      );
      if (answer === undefined) return;
      const id = idOf(answer);
      if (!id) {
        alerts.errorMessage(t('worldSetting.importError'));
        return;
      }
      const imported = screenWorldOf({ ...backupOf(source), id, seriesWorldId });
      setWorlds((list) => [...list, imported]);
    },
    [seriesWorlds, isSeriesMode, send, entityId, alerts, t],
  );

  // The series world is made on the web service; the book world's link is
  // saved on the book's own road (its local command for a local book).
  const exportToSeries = useCallback(async () => {
    const index = state.current.selectedWorldIndex;
    const world = state.current.worlds[index];
    if (!world || !bookSeriesId) return;
    try {
      const created = idOf(await web.post('series/world/add', { seriesId: bookSeriesId, world: seriesWorldValuesOf(world) }));
      if (!created) return;
      const linked = { ...world, seriesWorldId: created };
      const written = await channel.writeOrThrow({
        command: 'update_world',
        data: { world: linked },
        server: { method: 'POST', path: 'book/world/update', body: { world: linked } },
        queued: () => null,
      });
      if (!written.answer) return;
      setWorlds((list) => replaceAt(list, index, (current) => ({ ...current, seriesWorldId: created })));
      setSeriesWorlds((list) => [...list, screenWorldOf({ ...backupOf(world), id: created })]);
      alerts.successMessage(t('worldSetting.exportSuccess'));
    } catch (failure) {
      showFailure(failure, null);
    }
  }, [bookSeriesId, web, channel, alerts, t, showFailure]);

  // An element is shown once its id came back; a removal answered false
  // keeps it on the screen.
  const addElement = useCallback(
    async (section: WorldElementList, sectionTitle: string, elementName: string): Promise<boolean> => {
      const world = state.current.worlds[state.current.selectedWorldIndex];
      if (!world) return false;
      if (elementName.trim() === '') {
        alerts.errorMessage(t('worldElementComponent.emptyField', { section: sectionTitle }));
        return false;
      }
      const data = { worldId: world.id, elementName, elementType: section };
      const answer = await send(
        {
          command: 'add_world_element',
          data,
          server: { method: 'POST', path: 'book/world/element/add', body: { elementType: section, worldId: world.id, elementName } },
          queued: (serverAnswer) => (idOf(serverAnswer) ? { ...data, id: idOf(serverAnswer) } : null),
        },
        () => web.post('series/world/element/add', { worldId: world.id, elementType: seriesTypeOf(section), name: elementName }),
        t('worldElementComponent.errorUnknown'),
      );
      if (answer === undefined) return false;
      const id = idOf(answer);
      if (!id) {
        alerts.errorMessage(t('worldSetting.unknownError'));
        return false;
      }
      setWorlds((list) =>
        list.map((current) =>
          current.id === world.id ? { ...current, [section]: [...current[section], { id, name: elementName, description: '' }] } : current,
        ),
      );
      return true;
    },
    [alerts, t, send, web],
  );

  const removeElement = useCallback(
    async (section: WorldElementList, position: number) => {
      const world = state.current.worlds[state.current.selectedWorldIndex];
      const element = world?.[section][position];
      if (!world || !element) return;
      const deletedAt = nowInSeconds();
      const answer = await send(
        {
          command: 'remove_world_element',
          data: { elementId: element.id, bookId, deletedAt },
          server: { method: 'DELETE', path: 'book/world/element/delete', body: { elementId: element.id, deletedAt } },
          // The copy drops only what the server dropped.
          queued: (serverAnswer) => (serverAnswer === true ? { elementId: element.id, bookId, deletedAt } : null),
        },
        () => web.delete('series/world/element/delete', { elementId: element.id }),
        t('worldElementComponent.errorUnknown'),
      );
      if (answer === undefined) return;
      if (!answer) {
        alerts.errorMessage(t('worldSetting.unknownError'));
        return;
      }
      setWorlds((list) =>
        list.map((current) =>
          current.id === world.id ? { ...current, [section]: current[section].filter((item) => item.id !== element.id) } : current,
        ),
      );
    },
    [send, bookId, web, alerts, t],
  );

  const enterDetailMode = useCallback((worldId: string) => {
    const index = state.current.worlds.findIndex((world) => world.id === worldId);
    if (index < 0) return;
    setSelectedWorldIndex(index);
    setBackup(null);
    setViewMode('detail');
  }, []);

  const enterEditMode = useCallback(() => {
    const world = state.current.worlds[state.current.selectedWorldIndex];
    setBackup(world ? backupOf(world) : null);
    setViewMode('edit');
  }, []);

  // Leaves the form for the detail (a world opened from it) or the list
  // (a world just added); a cancel restores the name and texts, while the
  // element additions and removals, already stored, stay.
  const exitEditMode = useCallback(
    async (save: boolean) => {
      if (save) await saveWorld();
      else if (backup) setWorlds((list) => replaceAt(list, state.current.selectedWorldIndex, (world) => ({ ...world, ...backup })));
      setViewMode(backup ? 'detail' : 'list');
      setBackup(null);
    },
    [saveWorld, backup],
  );

  const backToList = useCallback(() => {
    setSelectedWorldIndex(0);
    setBackup(null);
    setViewMode('list');
  }, []);

  const getSeriesWorldForCurrentWorld = useCallback(
    () => seriesWorlds.find((world) => world.id === selectedWorld?.seriesWorldId) ?? null,
    [seriesWorlds, selectedWorld?.seriesWorldId],
  );

  // The series worlds no world of the book links to yet.
  const importableSeriesWorlds = useMemo(() => {
    const linked = new Set(worlds.map((world) => world.seriesWorldId).filter(Boolean));
    return seriesWorlds.filter((world) => !linked.has(world.id));
  }, [worlds, seriesWorlds]);

  return {
    worlds,
    seriesWorlds,
    importableSeriesWorlds,
    selectedWorldIndex,
    selectedWorld,
    toolEnabled: isSeriesMode ? true : toolEnabled,
    isLoading,
    newWorldName,
    viewMode,
    isSeriesMode,
    bookSeriesId,
    addNewWorld,
    saveWorld,
    updateWorldField,
    importFromSeries,
    exportToSeries,
    refreshSeriesWorlds,
    setNewWorldName,
    setWorlds,
    getSeriesWorldForCurrentWorld,
    enterDetailMode,
    enterEditMode,
    exitEditMode,
    backToList,
    addElement,
    removeElement,
  };
}

export type WorldsData = ReturnType<typeof useWorlds>;
