// Typed operations of the book world commands.
import { invokePlannedCommand } from './invokeCommand';
import type { WorldElementList, WorldListResponse, WorldProps } from './records/worlds';

export const getWorlds = (bookId: string, enabled: boolean) =>
  invokePlannedCommand<WorldListResponse>('get_worlds', { data: { bookId, enabled } });
export const addWorld = (bookId: string, worldName: string, id?: string | null, seriesWorldId?: string | null) =>
  invokePlannedCommand<string>('add_world', { data: { bookId, worldName, id, seriesWorldId } });
export const addWorldElement = (worldId: string, elementName: string, elementType: WorldElementList, id?: string | null) =>
  invokePlannedCommand<string>('add_world_element', { data: { worldId, elementName, elementType, id } });
export const removeWorldElement = (elementId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('remove_world_element', { data: { elementId, bookId, deletedAt } });
export const updateWorld = (world: WorldProps) => invokePlannedCommand<boolean>('update_world', { data: { world } });
