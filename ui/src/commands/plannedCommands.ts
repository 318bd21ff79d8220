// The commands of the program's closed list that the back end does not
// register yet. Their typed operations carry hand-written records and call
// `invokePlannedCommand`; when the back end registers one, its name leaves
// this list (a test says so) and its operation moves onto `invokeCommand`,
// whose records are generated from the back end.
export const plannedCommandNames = [
  'get_synced_books',
  'get_synced_series',
  'sync_book_to_server',
  'sync_save_series',
  'sync_series_to_client',
  'sync_series_to_server',
  'upload_series_to_server',
] as const;

export type PlannedCommandName = (typeof plannedCommandNames)[number];
