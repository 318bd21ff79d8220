// Typed operations of the book location commands.
import { invokePlannedCommand } from './invokeCommand';
import type { LocationListResponse, LocationProps, UpdateLocationsResult } from './records/locations';

export const getAllLocations = (bookId: string, enabled: boolean) =>
  invokePlannedCommand<LocationListResponse>('get_all_locations', { data: { bookId, enabled } });
export const addLocationSection = (locationName: string, bookId: string, id?: string | null, seriesLocationId?: string | null) =>
  invokePlannedCommand<string>('add_location_section', { data: { locationName, bookId, id, seriesLocationId } });
export const addLocationElement = (locationId: string, elementName: string, id?: string | null) =>
  invokePlannedCommand<string>('add_location_element', { data: { locationId, elementName, id } });
export const addLocationSubElement = (elementId: string, subElementName: string, id?: string | null) =>
  invokePlannedCommand<string>('add_location_sub_element', { data: { elementId, subElementName, id } });
export const updateLocations = (locations: LocationProps[]) =>
  invokePlannedCommand<UpdateLocationsResult>('update_locations', { data: { locations } });
export const deleteLocationSection = (locationId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('delete_location_section', { data: { locationId, bookId, deletedAt } });
export const deleteLocationElement = (elementId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('delete_location_element', { data: { elementId, bookId, deletedAt } });
export const deleteLocationSubElement = (subElementId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('delete_location_sub_element', { data: { subElementId, bookId, deletedAt } });
