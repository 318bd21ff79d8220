// Typed operations of the book world commands.
import { invokeCommand } from './invokeCommand';
import type { WorldElementList, WorldPropsInput } from './records/worlds';

export const getWorlds = (bookId: string) => invokeCommand('get_worlds', { data: { bookId } });
export const addWorld = (bookId: string, worldName: string, id?: string | null, seriesWorldId?: string | null) =>
  invokeCommand('add_world', { data: { bookId, worldName, id, seriesWorldId } });
export const addWorldElement = (worldId: string, elementName: string, elementType: WorldElementList, id?: string | null) =>
  invokeCommand('add_world_element', { data: { worldId, elementName, elementType, id } });
export const removeWorldElement = (elementId: string, bookId: string, deletedAt: number) =>
  invokeCommand('remove_world_element', { data: { elementId, bookId, deletedAt } });
export const updateWorld = (world: WorldPropsInput) => invokeCommand('update_world', { data: { world } });
