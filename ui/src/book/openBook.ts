import type { BookRecord } from '../commands/records/books';
import type { OpenBook } from './BookContext';

const noTools = { characters: false, worlds: false, locations: false, spells: false, notes: false };

// The open book from a basic-information record, local or the server's.
export function toOpenBook(record: BookRecord, localBook: boolean): OpenBook {
  const cover = typeof record.coverImage === 'string' ? record.coverImage : '';
  return {
    bookId: String(record.bookId),
    title: record.title ?? '',
    subTitle: record.subTitle ?? '',
    summary: record.summary ?? '',
    publicationDate: record.publicationDate,
    desiredWordCount: Number(record.desiredWordCount ?? 0),
    totalWordCount: Number(record.totalWordCount ?? 0),
    sorvaneEnabled: record.sorvaneEnabled !== false,
    tools: record.tools ?? noTools,
    seriesId: record.seriesId,
    serie: record.serie,
    coverImage: cover === '' ? '' : `data:image/jpeg;base64,${cover}`,
    localBook,
  };
}
