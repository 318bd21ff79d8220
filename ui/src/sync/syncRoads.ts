// Which synchronisation commands the back end registers. Until the
// summaries command is there the local summaries are the bare local books
// (no records, so nothing is compared), and a pass whose command is
// missing is not started: the roads switch on as the commands arrive.
import { isCommandName } from '../commands/commandTable';

const registered = (name: string) => isCommandName(name);

export const syncRoads = {
  bookSummaries: registered('get_synced_books'),
  seriesSummaries: registered('get_synced_series'),
  bookTombstones: registered('apply_book_tombstones'),
  seriesTombstones: registered('apply_series_tombstones'),
  bookFromServer: registered('sync_book_to_client'),
  bookToServer: registered('sync_book_to_server'),
  seriesFromServer: registered('sync_series_to_client'),
  seriesToServer: registered('sync_series_to_server'),
  seriesUpload: registered('upload_series_to_server'),
  seriesDownload: registered('sync_save_series'),
};
