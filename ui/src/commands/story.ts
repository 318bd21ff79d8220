// Typed operations of the story plan commands.
import { invokePlannedCommand } from './invokeCommand';
import type { BookStory, UpdateStoryData } from './records/story';

export const getBookStory = (bookId: string) => invokePlannedCommand<BookStory>('get_book_story', { data: { bookId } });
export const updateBookStory = (record: UpdateStoryData) => invokePlannedCommand<boolean>('update_book_story', { data: record });
export const addIncident = (bookId: string, name: string, incidentId?: string | null) =>
  invokePlannedCommand<string>('add_incident', { data: { bookId, name, incidentId } });
export const removeIncident = (bookId: string, incidentId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('remove_incident', { data: { bookId, incidentId, deletedAt } });
export const addPlotPoint = (bookId: string, name: string, incidentId: string, plotId?: string | null) =>
  invokePlannedCommand<string>('add_plot_point', { data: { bookId, name, incidentId, plotId } });
export const removePlotPoint = (plotId: string, bookId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('remove_plot_point', { data: { plotId, bookId, deletedAt } });
export const addIssue = (bookId: string, name: string, issueId?: string | null) =>
  invokePlannedCommand<string>('add_issue', { data: { bookId, name, issueId } });
export const removeIssue = (bookId: string, issueId: string, deletedAt: number) =>
  invokePlannedCommand<boolean>('remove_issue', { data: { bookId, issueId, deletedAt } });
