// Where the location calls go: the local back end (a local-only book, or
// offline), the web service for a server book, and the web service for a
// series. Nothing is queued for a book's local copy: it follows at the next
// synchronisation. A series tree has no save road: its texts are read-only.
import { apiDelete, apiGet, apiPost, type Lang } from '../api';
import * as local from '../commands/locations';
import type { LocationSection } from './locationModel';

export type ChannelKind = 'local' | 'server' | 'series';

export interface ChannelContext {
  kind: ChannelKind;
  token: string;
  lang: Lang;
  // The open book's id, for the local deletions' tombstones ("" when none).
  bookId: string;
}

export interface LocationChannel {
  // A book's answer ({locations, enabled}) or a series' list of sections.
  list(entityId: string, enabled: boolean): Promise<unknown>;
  addSection(entityId: string, name: string, seriesLocationId?: string): Promise<unknown>;
  addElement(entityId: string, sectionId: string, name: string): Promise<unknown>;
  addSubElement(elementId: string, name: string): Promise<unknown>;
  removeSection(sectionId: string): Promise<unknown>;
  removeElement(elementId: string): Promise<unknown>;
  removeSubElement(subElementId: string): Promise<unknown>;
  // The names and descriptions of the whole tree; none for a series.
  save?: (sections: LocationSection[]) => Promise<unknown>;
  // A book section linked to a series location, on the book's own road.
  link?: (section: LocationSection, seriesLocationId: string) => Promise<unknown>;
}

// Deletion times travel in Unix seconds.
const nowInSeconds = () => Math.floor(Date.now() / 1000);

export function channelOf({ kind, token, lang, bookId }: ChannelContext): LocationChannel {
  const deleted = () => ({ bookId, deletedAt: nowInSeconds() });
  if (kind === 'local') {
    return {
      list: (entityId) => local.getAllLocations(entityId),
      addSection: (entityId, name, seriesLocationId) => local.addLocationSection(name, entityId, null, seriesLocationId ?? null),
      addElement: (_entityId, sectionId, name) => local.addLocationElement(sectionId, name),
      addSubElement: (elementId, name) => local.addLocationSubElement(elementId, name),
      removeSection: (sectionId) => local.deleteLocationSection({ locationId: sectionId, ...deleted() }),
      removeElement: (elementId) => local.deleteLocationElement({ elementId, ...deleted() }),
      removeSubElement: (subElementId) => local.deleteLocationSubElement({ subElementId, ...deleted() }),
      save: (sections) => local.updateLocations(sections.map((section) => ({ ...section, seriesLocationId: section.seriesLocationId ?? null }))),
      link: (section, seriesLocationId) => local.linkLocationSection(section.id, section.name, seriesLocationId),
    };
  }
  if (kind === 'server') {
    return {
      list: (entityId) => apiGet('location/all', token, lang, { bookid: entityId }),
      addSection: (entityId, name, seriesLocationId) =>
        apiPost('location/section/add', { bookId: entityId, locationName: name, ...(seriesLocationId ? { seriesLocationId } : {}) }, token, lang),
      addElement: (entityId, sectionId, name) => apiPost('location/element/add', { bookId: entityId, locationId: sectionId, elementName: name }, token, lang),
      addSubElement: (elementId, name) => apiPost('location/sub-element/add', { elementId, subElementName: name }, token, lang),
      removeSection: (sectionId) => apiDelete('location/delete', { locationId: sectionId }, token, lang),
      removeElement: (elementId) => apiDelete('location/element/delete', { elementId }, token, lang),
      removeSubElement: (subElementId) => apiDelete('location/sub-element/delete', { subElementId }, token, lang),
      save: (sections) => apiPost('location/update', { locations: sections }, token, lang),
      link: (section, seriesLocationId) =>
        apiPost('location/section/update', { sectionId: section.id, sectionName: section.name, seriesLocationId }, token, lang),
    };
  }
  return {
    list: (entityId) => listSeriesLocations(entityId, token, lang),
    addSection: (entityId, name) => createSeriesLocation(entityId, name, token, lang),
    addElement: (_entityId, sectionId, name) => apiPost('series/location/element/add', { locationId: sectionId, name }, token, lang),
    addSubElement: (elementId, name) => apiPost('series/location/sub-element/add', { elementId, name }, token, lang),
    removeSection: (sectionId) => apiDelete('series/location/delete', { locationId: sectionId }, token, lang),
    removeElement: (elementId) => apiDelete('series/location/element/delete', { elementId }, token, lang),
    removeSubElement: (subElementId) => apiDelete('series/location/sub-element/delete', { subElementId }, token, lang),
  };
}

// The series' locations are on the web service, whatever the book's road.
export const listSeriesLocations = (seriesId: string, token: string, lang: Lang) =>
  apiGet('series/location/list', token, lang, { seriesid: seriesId });

export const createSeriesLocation = (seriesId: string, name: string, token: string, lang: Lang) =>
  apiPost('series/location/section/add', { seriesId, name }, token, lang);
