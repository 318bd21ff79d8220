// The records of series locations: the tree the listing answers, the
// argument records of the seven commands, and the rows the store reads and
// writes as stored (names and descriptions as cipher).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "db/declared_table.hpp"
#include "domains/id_arguments.hpp"
#include "domains/location/tree_records.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::series_location {

// ---- the listing (plain texts) ----

inline constexpr std::string_view sub_element_record_name = "SeriesLocationSubElementProps";
using SeriesLocationSubElementProps = location::SubElementProps<sub_element_record_name>;

// The element listing record comes from the shared location template. It is given this record name
// and the series sub-element record as the type of its children.
inline constexpr std::string_view element_record_name = "SeriesLocationElementProps";
using SeriesLocationElementProps = location::ElementProps<element_record_name, SeriesLocationSubElementProps>;

// One section of the listing, holding its plain name and the elements that hang under it.
struct SeriesLocationListProps {
  std::string id;
  std::string name;
  std::vector<SeriesLocationElementProps> elements;

  VELKORA_RECORD(SeriesLocationListProps, id, name, elements);
};

// ---- argument records ----

inline constexpr std::string_view get_series_location_list_name = "GetSeriesLocationListData";
using GetSeriesLocationListData = SeriesIdArgument<get_series_location_list_name>;

// Arguments for a new section: the series it is added to and its name. Elements and sub-elements
// name their parent by id instead.
struct AddSeriesLocationSectionData {
  std::string seriesId;
  std::string name;

  VELKORA_RECORD(AddSeriesLocationSectionData, seriesId, name);
};

struct AddSeriesLocationElementData {
  std::string locationId;
  std::string name;
  // May be absent; the command forwards it to the service as received.
  std::optional<std::string> description;

  VELKORA_RECORD(AddSeriesLocationElementData, locationId, name, description);
};

struct AddSeriesLocationSubElementData {
  std::string elementId;
  std::string name;
  std::optional<std::string> description;

  VELKORA_RECORD(AddSeriesLocationSubElementData, elementId, name, description);
};

// Deleting a section names it by id and carries the deletion time, of which the command passes
// only the seconds on.
struct DeleteSeriesLocationData {
  std::string locationId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteSeriesLocationData, locationId, deletedAt);
};

inline constexpr std::string_view delete_series_location_element_name = "DeleteSeriesLocationElementData";
using DeleteSeriesLocationElementData = ElementDeletion<delete_series_location_element_name>;

struct DeleteSeriesLocationSubElementData {
  std::string subElementId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteSeriesLocationSubElementData, subElementId, deletedAt);
};

// ---- store rows ----

struct SeriesLocationResult {
  // The listing reads only a section's id and stored name, so no series, owner or time column is
  // named.
  std::string loc_id;
  std::string loc_name;

  static constexpr std::string_view stored_in = "series_locations";
  // Set on each record that names only some of its table's columns. The whole-row records below
  // leave it out and define fields() instead.
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SeriesLocationResult, loc_id, loc_name);
};

struct SeriesLocationElementResult {
  std::string element_id;
  std::string location_id;
  std::string element_name;
  std::optional<std::string> element_description;

  static constexpr std::string_view stored_in = "series_location_elements";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SeriesLocationElementResult, element_id, location_id, element_name, element_description);
};

struct SeriesLocationSubElementResult {
  std::string sub_element_id;
  std::string element_id;
  std::string sub_elem_name;
  std::optional<std::string> sub_elem_description;

  static constexpr std::string_view stored_in = "series_location_sub_elements";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SeriesLocationSubElementResult, sub_element_id, element_id, sub_elem_name, sub_elem_description);
};

// The sync reads add last_update, and for sections the series id, to the stored names, without any
// description.
struct SyncedSeriesLocationResult {
  std::string loc_id;
  std::string series_id;
  std::string loc_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_locations";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSeriesLocationResult, loc_id, series_id, loc_name, last_update);
};

struct SyncedSeriesLocationElementResult {
  std::string element_id;
  std::string location_id;
  std::string element_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_location_elements";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSeriesLocationElementResult, element_id, location_id, element_name, last_update);
};

// One table name is shared by the synced sub-element row here and the whole sub-element row at the
// end of the file.
inline constexpr std::string_view sub_element_rows_table = "series_location_sub_elements";
using SyncedSeriesLocationSubElementResult = location::SyncedSubElementRow<sub_element_rows_table>;

// Whole rows: the inserts, the upserts and the upload's reads.
struct SeriesLocationsTableResult {
  std::string loc_id;
  std::string series_id;
  std::string user_id;
  std::string loc_name;
  // The repository's insert and upsert fill this column from their name_hash argument.
  std::string loc_original_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_locations";
  // The repository brace-initialises these rows, so the members' order is the order its arguments
  // fill them: id, series, owner, name, name hash, time.
  VELKORA_COLUMNS(SeriesLocationsTableResult, loc_id, series_id, user_id, loc_name, loc_original_name, last_update);
  // Only the whole-row records define fields(), returning the same list as columns().
  static constexpr auto fields() { return columns(); }
};

struct SeriesLocationElementsTableResult {
  std::string element_id;
  std::string location_id;
  std::string user_id;
  std::string element_name;
  // Filled from the name_hash argument, as loc_original_name is for sections.
  std::string original_name;
  std::optional<std::string> element_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_location_elements";
  // The repository's joined read by series lists its columns in this same order.
  VELKORA_COLUMNS(SeriesLocationElementsTableResult, element_id, location_id, user_id, element_name, original_name,
                  element_description, last_update);
  static constexpr auto fields() { return columns(); }
};

// Shares sub_element_rows_table with the synced row above, under its own record name.
inline constexpr std::string_view sub_element_table_name = "SeriesLocationSubElementsTableResult";
using SeriesLocationSubElementsTableResult = location::SubElementTableRow<sub_element_rows_table, sub_element_table_name>;

}  // namespace domains::series_location
