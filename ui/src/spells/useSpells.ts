// The spells of a book or of a series for the spell screens: the list with
// its tags, the selected spell and its view, the tag manager, and every
// change made on the book's channel (the local back end or the web
// service) or the series'.
import { useCallback, useMemo, useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useBook } from '../book/BookContext';
import type { SeriesSpellDetailProps, SeriesSpellListResponse, SpellListResponse } from '../commands/records/spells';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import type { SpellForm } from '../story-bible/spellForm';
import type { Tag } from '../story-bible/tagPalette';
import { useToolList, type EntityType } from '../story-bible/useToolList';
import {
  channelOf, createSeriesSpell, listSeriesSpells, seriesSpellDetail, storedLocally, valuesOf, type ChannelKind,
} from './spellChannel';
import { bookEntriesOf, entryOf, formOfEntry, newSpellForm, previewOf, seriesEntriesOf, type SpellEntry } from './spellModel';

export type { EntityType } from '../story-bible/useToolList';
export type ViewMode = 'list' | 'detail' | 'edit';

// Whether the spell of `id` is the one selected now.
const stillSelected = (selected: { current: SpellForm | null }, id: string | null) => id !== null && selected.current?.id === id;

const failed = (answer: unknown) => answer === false || answer === '' || answer === null || answer === undefined;

export function useSpells(entityType: EntityType, entityId: string) {
  const t = useTranslations();
  const alerts = useAlerts();
  const { book } = useBook();
  const { session } = useSession();
  const { lang } = useLang();
  const { isCurrentlyOffline } = useOfflineMode();

  const isSeriesMode = entityType === 'series';
  const kind: ChannelKind = isSeriesMode ? 'series' : isCurrentlyOffline() || book?.localBook ? 'local' : 'server';
  const token = session.accessToken;
  const channel = useMemo(() => channelOf({ kind, token, lang, bookId: book?.bookId ?? '' }), [kind, token, lang, book?.bookId]);

  const [tags, setTags] = useState<Tag[]>([]);
  // The list answer carries the tags too.
  const listOwn = useCallback(
    async (id: string) => {
      if (isSeriesMode) {
        const answer = (await channel.list(id)) as SeriesSpellListResponse;
        setTags(answer.tags ?? []);
        return { entries: seriesEntriesOf(answer) };
      }
      const answer = (await channel.list(id)) as SpellListResponse;
      setTags(answer.tags ?? []);
      return { entries: bookEntriesOf(answer.spells), enabled: Boolean(answer.enabled) };
    },
    [isSeriesMode, channel],
  );
  const listSeries = useCallback(async (seriesId: string) => seriesEntriesOf(await listSeriesSpells(seriesId, token, lang)), [token, lang]);
  const list = useToolList<SpellEntry>('spells', entityType, entityId, { listOwn, listSeries });
  const { entries: spells, setEntries: setSpells, setSeriesEntries: setSeriesSpells, bookSeriesId, showFailure } = list;

  const [selectedSpell, setSelected] = useState<SpellForm | null>(null);
  const [selectedSeriesSpell, setSelectedSeriesSpell] = useState<SeriesSpellDetailProps | null>(null);
  const [showTagManager, setShowTagManager] = useState(false);
  const [viewMode, setViewMode] = useState<ViewMode>('list');
  const [spellBackup, setSpellBackup] = useState<SpellForm | null>(null);
  // The selection as the latest answer must find it: an answer for a spell
  // no longer selected goes nowhere.
  const selectedRef = useRef<SpellForm | null>(null);
  const tagsRef = useRef<Tag[]>([]);
  const spellsRef = useRef<SpellEntry[]>([]);
  selectedRef.current = selectedSpell;
  tagsRef.current = tags;
  spellsRef.current = spells;

  const select = useCallback((next: SpellForm | null) => {
    selectedRef.current = next;
    setSelected(next);
  }, []);

  const loadSeriesSpell = useCallback(
    async (bookSpellId: string, seriesSpellId: string) => {
      const detail = await seriesSpellDetail(seriesSpellId, token, lang);
      if (stillSelected(selectedRef, bookSpellId)) setSelectedSeriesSpell(detail ?? null);
    },
    [token, lang],
  );

  const selectSpell = useCallback(
    async (entry: SpellEntry) => {
      select(formOfEntry(entry));
      setSelectedSeriesSpell(null);
      try {
        const detail = await channel.detail(entry.id);
        if (!detail || !stillSelected(selectedRef, entry.id)) return;
        const current = selectedRef.current!;
        const seriesSpellId = isSeriesMode ? current.seriesSpellId : (detail.seriesSpellId ?? null);
        select({
          ...current,
          description: detail.description ?? '',
          appearance: detail.appearance ?? '',
          powerLevel: detail.powerLevel ?? null,
          components: detail.components ?? null,
          limitations: detail.limitations ?? null,
          notes: detail.notes ?? null,
          seriesSpellId,
        });
        if (!isSeriesMode && seriesSpellId) await loadSeriesSpell(entry.id, seriesSpellId);
      } catch (failure) {
        showFailure(failure, false);
      }
    },
    [channel, isSeriesMode, loadSeriesSpell, select, showFailure],
  );

  const enterDetailMode = useCallback(
    async (entry: SpellEntry) => {
      await selectSpell(entry);
      setViewMode('detail');
      setSpellBackup(null);
    },
    [selectSpell],
  );

  const addNewSpell = useCallback(() => {
    select(newSpellForm());
    setSelectedSeriesSpell(null);
    setSpellBackup(null);
    setViewMode('edit');
  }, [select]);

  const enterEditMode = useCallback(() => {
    const current = selectedRef.current;
    if (!current) return;
    setSpellBackup({ ...current, tags: [...current.tags] });
    setViewMode('edit');
  }, []);

  const updateSpellField = useCallback(
    <K extends keyof SpellForm>(field: K, value: SpellForm[K]) => {
      const current = selectedRef.current;
      if (current) select({ ...current, [field]: value });
    },
    [select],
  );

  const backToList = useCallback(() => {
    select(null);
    setSelectedSeriesSpell(null);
    setSpellBackup(null);
    setViewMode('list');
  }, [select]);

  // True when the spell was stored; a refused or failed save changes nothing.
  const saveSpell = useCallback(async (): Promise<boolean> => {
    const spell = selectedRef.current;
    if (!spell) return false;
    if (!spell.name) {
      alerts.errorMessage(t('spellComponent.errorNameRequired'));
      return false;
    }
    try {
      if (spell.id === null) {
        const id = await channel.create(entityId, valuesOf(spell));
        if (!id) {
          alerts.errorMessage(t('spellComponent.errorAddSpell'));
          return false;
        }
        setSpells((list) => [...list, entryOf({ ...spell, id }, tagsRef.current)]);
        select(null);
        return true;
      }
      // The link is never part of a save: the stored one stays.
      const saved = await channel.update(spell.id, valuesOf(spell));
      if (failed(saved)) {
        alerts.errorMessage(t('spellComponent.errorUpdateSpell'));
        return false;
      }
      const id = spell.id;
      setSpells((list) => list.map((entry) => (entry.id === id ? entryOf({ ...spell, id }, tagsRef.current, entry.seriesSpellId) : entry)));
      // The saved spell stays shown.
      alerts.successMessage(t('spellComponent.successUpdate'));
      return true;
    } catch (failure) {
      showFailure(failure);
      return false;
    }
  }, [alerts, t, channel, entityId, select, showFailure]);

  const exitEditMode = useCallback(
    async (save: boolean) => {
      if (save) {
        if (!(await saveSpell())) return;
        setViewMode(spellBackup ? 'detail' : 'list');
      } else if (spellBackup) {
        select(spellBackup);
        setViewMode('detail');
      } else {
        select(null);
        setViewMode('list');
      }
      setSpellBackup(null);
    },
    [saveSpell, spellBackup, select],
  );

  const deleteSpell = useCallback(
    async (spellId: string) => {
      try {
        const deleted = await channel.remove(spellId);
        if (failed(deleted)) {
          alerts.errorMessage(t('spellComponent.errorDeleteSpell'));
          return;
        }
        setSpells((list) => list.filter((entry) => entry.id !== spellId));
        select(null);
      } catch (failure) {
        showFailure(failure);
      }
    },
    [alerts, t, channel, select, showFailure],
  );

  const createTag = useCallback(
    async (name: string, color: string): Promise<Tag | null> => {
      try {
        const tag = await channel.createTag(entityId, name, color);
        if (!tag) return null;
        setTags((list) => [...list, tag]);
        return tag;
      } catch (failure) {
        showFailure(failure, false);
        return null;
      }
    },
    [channel, entityId, showFailure],
  );

  const updateTag = useCallback(
    async (id: string, name: string, color: string): Promise<boolean> => {
      try {
        if (failed(await channel.updateTag(id, name, color))) {
          alerts.errorMessage(t('spellComponent.updateSuccess'));
          return false;
        }
        setTags((list) => list.map((tag) => (tag.id === id ? { id, name, color } : tag)));
        return true;
      } catch (failure) {
        showFailure(failure, false);
        return false;
      }
    },
    [alerts, t, channel, showFailure],
  );

  const deleteTag = useCallback(
    async (id: string): Promise<boolean> => {
      try {
        if (failed(await channel.removeTag(entityId, id))) return false;
        setTags((list) => list.filter((tag) => tag.id !== id));
        // The form no longer holds it; the list rows keep their copies
        // until the list is loaded again.
        const current = selectedRef.current;
        if (current?.tags.includes(id)) select({ ...current, tags: current.tags.filter((tagId) => tagId !== id) });
        return true;
      } catch (failure) {
        showFailure(failure, false);
        return false;
      }
    },
    [channel, entityId, select, showFailure],
  );

  const importFromSeries = useCallback(
    async (seriesSpellId: string) => {
      if (isSeriesMode) return;
      try {
        const source = await seriesSpellDetail(seriesSpellId, token, lang);
        if (!source) return;
        // A local book's spell links only to a series spell the local store holds.
        if (kind === 'local' && !(await storedLocally(seriesSpellId))) {
          alerts.errorMessage(t('spellComponent.importMissing'));
          return;
        }
        const values = {
          name: source.name,
          description: source.description ?? '',
          appearance: source.appearance ?? '',
          tags: [],
          powerLevel: source.powerLevel ?? null,
          components: source.components ?? null,
          limitations: source.limitations ?? null,
          notes: source.notes ?? null,
        };
        const id = await channel.create(entityId, values, seriesSpellId);
        if (!id) return;
        setSpells((list) => [...list, { id, name: values.name, description: previewOf(values.description), tags: [], seriesSpellId }]);
      } catch (failure) {
        showFailure(failure, false);
      }
    },
    [isSeriesMode, token, lang, kind, alerts, t, channel, entityId, showFailure],
  );

  const exportToSeries = useCallback(async () => {
    const spell = selectedRef.current;
    if (!spell || spell.id === null || !bookSeriesId) return;
    const id = spell.id;
    try {
      const seriesSpellId = await createSeriesSpell(spell, bookSeriesId, token, lang);
      if (!seriesSpellId) return;
      // The link goes through the book's own channel.
      if (failed(await channel.update(id, valuesOf(spell), seriesSpellId))) return;
      if (stillSelected(selectedRef, id)) select({ ...selectedRef.current!, seriesSpellId });
      setSpells((list) => list.map((entry) => (entry.id === id ? { ...entry, seriesSpellId } : entry)));
      setSeriesSpells((list) => [...list, { id: seriesSpellId, name: spell.name, description: previewOf(spell.description), tags: [] }]);
      alerts.successMessage(t('spellComponent.exportSuccess'));
    } catch (failure) {
      showFailure(failure, false);
    }
  }, [bookSeriesId, token, lang, channel, select, alerts, t, showFailure]);

  const handleSyncComplete = useCallback(async () => {
    const spell = selectedRef.current;
    if (!spell?.id || !spell.seriesSpellId) return;
    try {
      await loadSeriesSpell(spell.id, spell.seriesSpellId);
    } catch (failure) {
      showFailure(failure, false);
    }
  }, [loadSeriesSpell, showFailure]);

  return {
    spells,
    seriesSpells: list.seriesEntries,
    tags,
    selectedSpell,
    selectedSeriesSpell,
    toolEnabled: list.toolEnabled,
    isLoading: list.isLoading,
    showTagManager,
    viewMode,
    spellBackup,
    isSeriesMode,
    bookSeriesId,
    selectSpell,
    enterDetailMode,
    addNewSpell,
    enterEditMode,
    updateSpellField,
    saveSpell,
    exitEditMode,
    backToList,
    deleteSpell,
    createTag,
    updateTag,
    deleteTag,
    importFromSeries,
    exportToSeries,
    handleSyncComplete,
    setShowTagManager,
  };
}

export type SpellData = ReturnType<typeof useSpells>;
