// The commands of the program's closed list that the back end does not
// register yet. Their typed operations carry hand-written records and call
// `invokePlannedCommand`; when the back end registers one, its name leaves
// this list (a test says so) and its operation moves onto `invokeCommand`,
// whose records are generated from the back end.
export const plannedCommandNames = [
  'add_location_element',
  'add_location_section',
  'add_location_sub_element',
  'add_series_location_element',
  'add_series_location_section',
  'add_series_location_sub_element',
  'apply_book_tombstones',
  'apply_series_tombstones',
  'delete_location_element',
  'delete_location_section',
  'delete_location_sub_element',
  'delete_series_location',
  'delete_series_location_element',
  'delete_series_location_sub_element',
  'get_all_locations',
  'get_book_tags',
  'get_series_location_list',
  'get_synced_books',
  'get_synced_series',
  'series_sync_upload',
  'sync_book_to_client',
  'sync_book_to_server',
  'sync_save_book',
  'sync_save_series',
  'sync_series_to_client',
  'sync_series_to_server',
  'update_location_section_with_series_link',
  'update_locations',
  'upload_book_to_server',
  'upload_series_to_server',
] as const;

export type PlannedCommandName = (typeof plannedCommandNames)[number];
