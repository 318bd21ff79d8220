// Typed operations of the book location commands.
import { invokeCommand } from './invokeCommand';
import type { LocationProps } from './records/locations';

export const getAllLocations = (bookId: string) => invokeCommand('get_all_locations', { data: { bookId } });
export const addLocationSection = (locationName: string, bookId: string, id?: string | null, seriesLocationId?: string | null) =>
  invokeCommand('add_location_section', { data: { locationName, bookId, id, seriesLocationId } });
export const addLocationElement = (locationId: string, elementName: string, id?: string | null) =>
  invokeCommand('add_location_element', { data: { locationId, elementName, id } });
export const addLocationSubElement = (elementId: string, subElementName: string, id?: string | null) =>
  invokeCommand('add_location_sub_element', { data: { elementId, subElementName, id } });
export const updateLocations = (locations: LocationProps[]) => invokeCommand('update_locations', { data: { locations } });
export const linkLocationSection = (sectionId: string, sectionName: string | null, seriesLocationId: string | null) =>
  invokeCommand('update_location_section_with_series_link', { data: { sectionId, sectionName, seriesLocationId } });
export const deleteLocationSection = (data: { locationId: string; bookId: string; deletedAt: number }) =>
  invokeCommand('delete_location_section', { data });
export const deleteLocationElement = (data: { elementId: string; bookId: string; deletedAt: number }) =>
  invokeCommand('delete_location_element', { data });
export const deleteLocationSubElement = (data: { subElementId: string; bookId: string; deletedAt: number }) =>
  invokeCommand('delete_location_sub_element', { data });
