// The location tree of a book or of a series for the location screens: the
// sections, the view state, and every read and write on the entity's road
// (locationChannel.ts).
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useBook } from '../book/BookContext';
import type { KeyUnder } from '../i18n/translationKeys';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import { channelOf, createSeriesLocation, listSeriesLocations, type ChannelKind } from './locationChannel';
import {
  copyOfTree, sectionOf, withElement, withElementText, withSeriesLink, withSubElement, withSubElementText, withoutElement,
  withoutSection, withoutSubElement, type LocationElement, type LocationSection, type TextField,
} from './locationModel';

export type EntityType = 'book' | 'series';
export type ViewMode = 'list' | 'detail' | 'edit';

const noTools = { characters: false, worlds: false, locations: false, spells: false, notes: false };

// An add answers the new id; any empty answer is a failure.
const newId = (answer: unknown) => (typeof answer === 'string' && answer !== '' ? answer : null);
// A removal, a save or a link counts when it answers something other than nothing or false.
const succeeded = (answer: unknown) => answer !== false && answer !== '' && answer !== null && answer !== undefined;

const sectionsIn = (answer: unknown, linked: boolean) =>
  (Array.isArray(answer) ? answer : []).map((raw) => sectionOf(raw as Record<string, unknown>, linked));

export function useLocations({ entityType, entityId }: { entityType: EntityType; entityId: string }) {
  const t = useTranslations('locationComponent');
  const alerts = useAlerts();
  const { book, setBook } = useBook();
  const { session } = useSession();
  const { lang } = useLang();
  const { isCurrentlyOffline } = useOfflineMode();

  const isSeriesMode = entityType === 'series';
  const bookSeriesId = !isSeriesMode && typeof book?.seriesId === 'string' && book.seriesId ? book.seriesId : null;
  const kind: ChannelKind = isSeriesMode ? 'series' : isCurrentlyOffline() || book?.localBook ? 'local' : 'server';
  const token = session.accessToken ?? '';
  const channel = useMemo(() => channelOf({ kind, token, lang, bookId: book?.bookId ?? '' }), [kind, token, lang, book?.bookId]);

  const [sections, setSections] = useState<LocationSection[]>([]);
  const [seriesLocations, setSeriesLocations] = useState<LocationSection[]>([]);
  const [toolEnabled, setToolEnabled] = useState<boolean>(isSeriesMode || (book?.tools?.locations ?? false));
  const [isLoading, setIsLoading] = useState(true);
  const [newSectionName, setNewSectionName] = useState('');
  const [newElementNames, setNewElementNames] = useState<Record<string, string>>({});
  const [newSubElementNames, setNewSubElementNames] = useState<Record<number, string>>({});
  const [viewMode, setViewMode] = useState<ViewMode>('list');
  const [selectedSectionIndex, setSelectedSectionIndex] = useState(-1);
  const [sectionsBackup, setSectionsBackup] = useState<LocationSection[] | null>(null);
  const sectionsRef = useRef(sections);
  sectionsRef.current = sections;

  // The failure's own message, else the text of `fallback`.
  const showFailure = useCallback(
    (failure: unknown, fallback?: KeyUnder<'locationComponent'>) => {
      const message = messageOf(failure);
      if (message) alerts.errorMessage(message);
      else if (fallback) alerts.errorMessage(t(fallback));
    },
    [alerts, t],
  );

  const refreshLocations = useCallback(async () => {
    if (!entityId) return;
    setIsLoading(true);
    try {
      const answer = await channel.list(entityId, book?.tools?.locations ?? false);
      if (isSeriesMode) {
        setSections(sectionsIn(answer, false));
      } else {
        const record = (answer ?? {}) as { locations?: unknown; enabled?: unknown };
        setSections(sectionsIn(record.locations, true));
        const enabled = record.enabled === true;
        setToolEnabled(enabled);
        // The open book as it is when the answer arrives: only its locations switch is replaced.
        setBook((current) => current && { ...current, tools: { ...noTools, ...current.tools, locations: enabled } });
      }
    } catch (failure) {
      showFailure(failure, 'errorUnknownFetchLocations');
    } finally {
      setIsLoading(false);
    }
    // The switch is read when the call leaves; a change of it does not reload.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [entityId, isSeriesMode, channel, showFailure, setBook]);

  const refreshSeriesLocations = useCallback(async () => {
    if (isSeriesMode || !bookSeriesId) return;
    try {
      setSeriesLocations(sectionsIn(await listSeriesLocations(bookSeriesId, token, lang), false));
    } catch (failure) {
      showFailure(failure);
    }
  }, [isSeriesMode, bookSeriesId, token, lang, showFailure]);

  useEffect(() => {
    void refreshLocations();
  }, [refreshLocations]);
  useEffect(() => {
    void refreshSeriesLocations();
  }, [refreshSeriesLocations]);

  const addSection = useCallback(async () => {
    if (!newSectionName.trim()) return alerts.errorMessage(t('errorSectionNameEmpty'));
    try {
      const id = newId(await channel.addSection(entityId, newSectionName));
      if (!id) return alerts.errorMessage(t('errorUnknownAddSection'));
      setSections((current) => [...current, { id, name: newSectionName, elements: [], ...(isSeriesMode ? {} : { seriesLocationId: null }) }]);
      setNewSectionName('');
    } catch (failure) {
      showFailure(failure, 'errorUnknownAddSection');
    }
  }, [newSectionName, channel, entityId, isSeriesMode, alerts, t, showFailure]);

  const addElement = useCallback(
    async (sectionId: string) => {
      const name = newElementNames[sectionId] ?? '';
      if (!name.trim()) return alerts.errorMessage(t('errorElementNameEmpty'));
      try {
        const id = newId(await channel.addElement(entityId, sectionId, name));
        if (!id) return alerts.errorMessage(t('errorUnknownAddElement'));
        setSections((current) => withElement(current, sectionId, { id, name, description: '', subElements: [] }));
        setNewElementNames((current) => ({ ...current, [sectionId]: '' }));
      } catch (failure) {
        showFailure(failure, 'errorUnknownAddElement');
      }
    },
    [newElementNames, channel, entityId, alerts, t, showFailure],
  );

  const addSubElement = useCallback(
    async (sectionId: string, elementIndex: number) => {
      const name = newSubElementNames[elementIndex] ?? '';
      if (!name.trim()) return alerts.errorMessage(t('errorSubElementNameEmpty'));
      const element = sectionsRef.current.find((section) => section.id === sectionId)?.elements[elementIndex];
      if (!element) return;
      try {
        const id = newId(await channel.addSubElement(element.id, name));
        if (!id) return alerts.errorMessage(t('errorUnknownAddSubElement'));
        setSections((current) => withSubElement(current, sectionId, elementIndex, { id, name, description: '' }));
        setNewSubElementNames((current) => ({ ...current, [elementIndex]: '' }));
      } catch (failure) {
        showFailure(failure, 'errorUnknownAddSubElement');
      }
    },
    [newSubElementNames, channel, alerts, t, showFailure],
  );

  // A removal is stored at once, in any view; true when it was.
  const removeWith = useCallback(
    async (send: () => Promise<unknown>, fallback: 'errorUnknownDeleteSection' | 'errorUnknownDeleteElement' | 'errorUnknownDeleteSubElement', drop: () => void) => {
      try {
        if (!succeeded(await send())) {
          alerts.errorMessage(t(fallback));
          return false;
        }
        drop();
        return true;
      } catch (failure) {
        showFailure(failure, fallback);
        return false;
      }
    },
    [alerts, t, showFailure],
  );

  const removeSection = useCallback(
    (sectionId: string) =>
      removeWith(() => channel.removeSection(sectionId), 'errorUnknownDeleteSection', () => setSections((current) => withoutSection(current, sectionId))),
    [channel, removeWith],
  );

  const elementAt = (sectionId: string, elementIndex: number): LocationElement | undefined =>
    sectionsRef.current.find((section) => section.id === sectionId)?.elements[elementIndex];

  const removeElement = useCallback(
    async (sectionId: string, elementIndex: number) => {
      const element = elementAt(sectionId, elementIndex);
      if (!element) return false;
      return removeWith(() => channel.removeElement(element.id), 'errorUnknownDeleteElement', () =>
        setSections((current) => withoutElement(current, sectionId, elementIndex)),
      );
    },
    [channel, removeWith],
  );

  const removeSubElement = useCallback(
    async (sectionId: string, elementIndex: number, subIndex: number) => {
      const sub = elementAt(sectionId, elementIndex)?.subElements[subIndex];
      if (!sub) return false;
      return removeWith(() => channel.removeSubElement(sub.id), 'errorUnknownDeleteSubElement', () =>
        setSections((current) => withoutSubElement(current, sectionId, elementIndex, subIndex)),
      );
    },
    [channel, removeWith],
  );

  const updateElement = useCallback((sectionId: string, elementIndex: number, field: TextField, value: string) => {
    setSections((current) => withElementText(current, sectionId, elementIndex, field, value));
  }, []);

  const updateSubElement = useCallback((sectionId: string, elementIndex: number, subIndex: number, field: TextField, value: string) => {
    setSections((current) => withSubElementText(current, sectionId, elementIndex, subIndex, field, value));
  }, []);

  // The whole tree's texts; a series tree has no save road and stores nothing here.
  const saveTree = useCallback(
    async (tree: LocationSection[], announce: boolean) => {
      if (!channel.save) return false;
      try {
        if (!succeeded(await channel.save(tree))) {
          alerts.errorMessage(t('errorUnknownSave'));
          return false;
        }
        if (announce) alerts.successMessage(t('successSave'));
        return true;
      } catch (failure) {
        showFailure(failure, 'errorUnknownSave');
        return false;
      }
    },
    [channel, alerts, t, showFailure],
  );

  const saveLocations = useCallback(() => saveTree(sectionsRef.current, true), [saveTree]);

  // A series location copied into the book under a link: the names by the
  // adds, then the descriptions saved at once (the adds store names only).
  const importFromSeries = useCallback(
    async (seriesLocationId: string) => {
      const source = seriesLocations.find((candidate) => candidate.id === seriesLocationId);
      if (!source) return;
      try {
        const sectionId = newId(await channel.addSection(entityId, source.name, seriesLocationId));
        if (!sectionId) return alerts.errorMessage(t('importError'));
        const imported: LocationSection = { id: sectionId, name: source.name, elements: [], seriesLocationId };
        for (const element of source.elements) {
          const elementId = newId(await channel.addElement(entityId, sectionId, element.name));
          if (!elementId) continue;
          const copy: LocationElement = { id: elementId, name: element.name, description: element.description, subElements: [] };
          for (const sub of element.subElements) {
            const subId = newId(await channel.addSubElement(elementId, sub.name));
            if (subId) copy.subElements.push({ id: subId, name: sub.name, description: sub.description });
          }
          imported.elements.push(copy);
        }
        setSections((current) => [...current, imported]);
        const described = imported.elements.some((element) => element.description || element.subElements.some((sub) => sub.description));
        if (described) await saveTree([imported], false);
      } catch (failure) {
        showFailure(failure, 'importError');
      }
    },
    [seriesLocations, channel, entityId, alerts, t, showFailure, saveTree],
  );

  // A series location made from the section's name, then the section linked
  // to it on the book's own road.
  const exportToSeries = useCallback(
    async (section: LocationSection) => {
      if (!bookSeriesId || !channel.link) return;
      try {
        const seriesLocationId = newId(await createSeriesLocation(bookSeriesId, section.name, token, lang));
        if (!seriesLocationId) return alerts.errorMessage(t('errorUnknownAddSection'));
        if (!succeeded(await channel.link(section, seriesLocationId))) return alerts.errorMessage(t('errorUnknownSave'));
        setSections((current) => withSeriesLink(current, section.id, seriesLocationId));
        setSeriesLocations((current) => [...current, { id: seriesLocationId, name: section.name, elements: [] }]);
        alerts.successMessage(t('exportSuccess'));
      } catch (failure) {
        showFailure(failure);
      }
    },
    [bookSeriesId, channel, token, lang, alerts, t, showFailure],
  );

  const enterDetailMode = useCallback((index: number) => {
    setSelectedSectionIndex(index);
    setSectionsBackup(null);
    setViewMode('detail');
  }, []);

  const enterEditMode = useCallback(() => {
    setSectionsBackup(copyOfTree(sectionsRef.current));
    setViewMode('edit');
  }, []);

  const exitEditMode = useCallback(
    async (save: boolean) => {
      if (save) {
        await saveLocations();
        setViewMode('detail');
        return;
      }
      if (!sectionsBackup) {
        setViewMode('list');
        return;
      }
      setSections(sectionsBackup);
      setViewMode('detail');
    },
    [saveLocations, sectionsBackup],
  );

  const backToList = useCallback(() => {
    setViewMode('list');
    setSelectedSectionIndex(-1);
    setSectionsBackup(null);
  }, []);

  return {
    sections, seriesLocations, toolEnabled, isLoading, newSectionName, newElementNames, newSubElementNames, viewMode,
    selectedSectionIndex, sectionsBackup, isSeriesMode, bookSeriesId,
    // A series tree is read-only in its texts: no save road exists for it.
    canSave: Boolean(channel.save),
    addSection, addElement, addSubElement, removeSection, removeElement, removeSubElement, updateElement, updateSubElement,
    saveLocations, importFromSeries, exportToSeries, refreshLocations, refreshSeriesLocations,
    setNewSectionName, setNewElementNames, setNewSubElementNames, enterDetailMode, enterEditMode, exitEditMode, backToList,
  };
}

export type LocationData = ReturnType<typeof useLocations>;
