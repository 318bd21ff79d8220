// The list of a story-bible tool screen (characters, spells) for a book or
// a series: loaded when the screen opens and whenever its loader changes,
// the book's tool switch taken from the answer (and set on the open book),
// and the list of the book's series, which import and export read.
import { useCallback, useEffect, useState, type Dispatch, type SetStateAction } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useBook } from '../book/BookContext';
import type { BookToolName } from '../commands/records/books';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';

export type EntityType = 'book' | 'series';

// A loaded list; a book's answer carries its tool switch, a series' none.
export interface ToolListAnswer<Entry> {
  entries: Entry[];
  enabled?: boolean;
}

export interface ToolListLoaders<Entry> {
  // The entries of the book or series `entityId`. A new function reloads.
  listOwn: (entityId: string) => Promise<ToolListAnswer<Entry>>;
  // The entries of the book's series. A new function reloads.
  listSeries: (seriesId: string) => Promise<Entry[]>;
}

const noTools = { characters: false, worlds: false, locations: false, spells: false, notes: false };

export function useToolList<Entry>(tool: BookToolName, entityType: EntityType, entityId: string, { listOwn, listSeries }: ToolListLoaders<Entry>) {
  const t = useTranslations();
  const alerts = useAlerts();
  const { book, setBook } = useBook();
  const isSeriesMode = entityType === 'series';
  const bookSeriesId = !isSeriesMode && typeof book?.seriesId === 'string' && book.seriesId ? book.seriesId : null;

  const [entries, setEntries] = useState<Entry[]>([]);
  const [seriesEntries, setSeriesEntries] = useState<Entry[]>([]);
  const [bookToolEnabled, setBookToolEnabled] = useState<boolean>(book?.tools?.[tool] ?? false);
  const [isLoading, setIsLoading] = useState(true);

  // A failure's message, or the general text when `fallback` asks for one.
  const showFailure = useCallback(
    (failure: unknown, fallback = true) => {
      const message = messageOf(failure);
      if (message) alerts.errorMessage(message);
      else if (fallback) alerts.errorMessage(t('common.unknownError'));
    },
    [alerts, t],
  );

  const refresh = useCallback(async () => {
    if (!entityId) return;
    setIsLoading(true);
    try {
      const answer = await listOwn(entityId);
      setEntries(answer.entries);
      if (!isSeriesMode) {
        const enabled = Boolean(answer.enabled);
        setBookToolEnabled(enabled);
        // The open book as it is when the answer arrives, not as it was
        // when the call left: only this tool's switch is replaced.
        setBook((current) => current && { ...current, tools: { ...noTools, ...current.tools, [tool]: enabled } });
      }
    } catch (failure) {
      showFailure(failure);
    } finally {
      setIsLoading(false);
    }
  }, [entityId, isSeriesMode, listOwn, tool, showFailure, setBook]);

  const refreshSeries = useCallback(async () => {
    if (isSeriesMode || !bookSeriesId) return;
    try {
      setSeriesEntries(await listSeries(bookSeriesId));
    } catch (failure) {
      showFailure(failure, false);
    }
  }, [isSeriesMode, bookSeriesId, listSeries, showFailure]);

  useEffect(() => {
    void refresh();
  }, [refresh]);
  useEffect(() => {
    void refreshSeries();
  }, [refreshSeries]);

  return {
    entries,
    setEntries: setEntries as Dispatch<SetStateAction<Entry[]>>,
    seriesEntries,
    setSeriesEntries: setSeriesEntries as Dispatch<SetStateAction<Entry[]>>,
    toolEnabled: isSeriesMode ? true : bookToolEnabled,
    isLoading,
    isSeriesMode,
    bookSeriesId,
    refresh,
    refreshSeries,
    showFailure,
  };
}
