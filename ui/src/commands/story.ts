// Typed operations of the story plan commands.
import { invokeCommand } from './invokeCommand';
import type { UpdateStoryData } from './records/story';

export const getBookStory = (bookId: string) => invokeCommand('get_book_story', { data: { bookId } });
export const updateBookStory = (record: UpdateStoryData) => invokeCommand('update_book_story', { data: record });
export const addIncident = (bookId: string, name: string, incidentId?: string | null) =>
  invokeCommand('add_incident', { data: { bookId, name, incidentId } });
export const removeIncident = (bookId: string, incidentId: string, deletedAt: number) =>
  invokeCommand('remove_incident', { data: { bookId, incidentId, deletedAt } });
export const addPlotPoint = (bookId: string, name: string, incidentId: string, plotId?: string | null) =>
  invokeCommand('add_plot_point', { data: { bookId, name, incidentId, plotId } });
export const removePlotPoint = (plotId: string, bookId: string, deletedAt: number) =>
  invokeCommand('remove_plot_point', { data: { plotId, bookId, deletedAt } });
export const addIssue = (bookId: string, name: string, issueId?: string | null) =>
  invokeCommand('add_issue', { data: { bookId, name, issueId } });
export const removeIssue = (bookId: string, issueId: string, deletedAt: number) =>
  invokeCommand('remove_issue', { data: { bookId, issueId, deletedAt } });
