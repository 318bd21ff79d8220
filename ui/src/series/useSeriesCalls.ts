import { useMemo } from 'react';

import {
  addBookToSeries,
  deleteSeries,
  getSeriesBooks,
  getSeriesDetail,
  removeBookFromSeries,
  reorderSeriesBooks,
  updateSeries,
} from '../commands';
import type { SeriesBookProps, SeriesDetailProps } from '../commands/records/books';
import { deletionTime } from '../home/newBook';
import { useWebService } from '../api/useWebService';
import { useLocalCopyQueue } from '../sync/localCopyQueue';
import { useSeriesIsLocal } from './useSeriesChannel';

// The calls of one series' screens, each on the local database or the web
// service as the series' channel says; a saved name or a deletion sent to
// the server is queued for the series' local copy.
export function useSeriesCalls(seriesId: string, localSeries = false) {
  const server = useWebService();
  const isLocalOf = useSeriesIsLocal();
  const queueForCopy = useLocalCopyQueue();
  return useMemo(() => {
    const isLocal = () => isLocalOf(seriesId, localSeries);
    const owner = { seriesId };
    return {
      isLocal,
      detail: async (): Promise<SeriesDetailProps | null> =>
        isLocal() ? getSeriesDetail(seriesId) : ((await server.get('series/detail', { seriesid: seriesId })) as SeriesDetailProps | null),
      // true when the change was made
      update: async (name: string, description: string): Promise<boolean> => {
        const record = { seriesId, name, description };
        if (isLocal()) return (await updateSeries(record)) === true;
        const answer = (await server.put('series/update', record)) as { success?: boolean } | null;
        queueForCopy(owner, 'update_series', record);
        return answer?.success === true;
      },
      remove: async (): Promise<boolean> => {
        const deletedAt = deletionTime();
        if (isLocal()) return (await deleteSeries(seriesId, deletedAt)) === true;
        const answer = await server.delete('series/delete', { seriesId });
        queueForCopy(owner, 'delete_series', { seriesId, deletedAt });
        return answer === true;
      },
      books: async (): Promise<SeriesBookProps[]> =>
        isLocal() ? getSeriesBooks(seriesId) : (((await server.get('series/book/list', { seriesid: seriesId })) as SeriesBookProps[] | null) ?? []),
      addBook: async (bookId: string): Promise<boolean> =>
        (isLocal() ? await addBookToSeries(seriesId, bookId) : await server.post('series/book/add', { seriesId, bookId })) === true,
      removeBook: async (bookId: string): Promise<boolean> =>
        (isLocal() ? await removeBookFromSeries(seriesId, bookId, deletionTime()) : await server.delete('series/book/remove', { seriesId, bookId })) === true,
      reorder: async (rows: SeriesBookProps[]): Promise<boolean> =>
        (isLocal()
          ? await reorderSeriesBooks(seriesId, rows.map((row) => row.bookId))
          : await server.put('series/book/reorder', { seriesId, booksOrder: rows.map((row) => ({ bookId: row.bookId, order: row.order })) })) === true,
    };
  }, [seriesId, localSeries, server, isLocalOf, queueForCopy]);
}

export type SeriesCalls = ReturnType<typeof useSeriesCalls>;
