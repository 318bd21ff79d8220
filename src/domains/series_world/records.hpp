// The records of series worlds: the listing's sheet, the argument records
// of the series commands and the rows the series store reads and writes as
// stored. The sheet, the section keys and the stored columns are the book
// worlds' (domains/world/records.hpp); a series element stores its
// section's position counted from 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "db/declared_table.hpp"
#include "domains/id_arguments.hpp"
#include "domains/world/records.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::series_world {

struct SeriesWorldElementProps {
  std::string id;
  std::string name;
  std::string description;

  VELKORA_RECORD(SeriesWorldElementProps, id, name, description);
};

struct SeriesWorldListProps : world::WorldSheet<SeriesWorldElementProps> {
  static constexpr std::string_view record_name = "SeriesWorldListProps";
  static constexpr auto fields() { return sheet_fields(); }
};

// The new content of a series world: a text left out clears the stored one.
struct SeriesWorldUpdateProps {
  std::string name;
  std::optional<std::string> history, politics, economy, religion, languages;

  VELKORA_RECORD(SeriesWorldUpdateProps, name, history, politics, economy, religion, languages);
};

// ---- argument records ----

inline constexpr std::string_view get_series_world_list_name = "GetSeriesWorldListData";
using GetSeriesWorldListData = SeriesIdArgument<get_series_world_list_name>;

struct AddSeriesWorldData {
  std::string seriesId;
  std::string name;

  VELKORA_RECORD(AddSeriesWorldData, seriesId, name);
};

struct UpdateSeriesWorldData {
  std::string worldId;
  SeriesWorldUpdateProps world;

  VELKORA_RECORD(UpdateSeriesWorldData, worldId, world);
};

struct AddSeriesWorldElementData {
  std::string worldId;
  std::int64_t elementType = 0;
  std::string name;
  std::optional<std::string> description;

  VELKORA_RECORD(AddSeriesWorldElementData, worldId, elementType, name, description);
};

inline constexpr std::string_view delete_series_world_element_name = "DeleteSeriesWorldElementData";
using DeleteSeriesWorldElementData = ElementDeletion<delete_series_world_element_name>;

}  // namespace domains::series_world

namespace domains::series_world::repo {

using world::repo::WorldElementColumns;
using world::repo::WorldTextColumns;

// One (world, element) pair of the joined list; element fields absent for a
// world without elements.
struct SeriesWorldResult {
  std::string world_id;
  std::string world_name;
  std::optional<std::string> history, politics, economy, religion, languages;
  std::optional<std::string> element_id, element_name, element_description;
  std::optional<std::int64_t> element_type;

  VELKORA_COLUMNS(SeriesWorldResult, world_id, world_name, history, politics, economy, religion, languages, element_id,
                  element_name, element_description, element_type);
};

// A whole series_worlds row.
struct SeriesWorldsTableResult : WorldTextColumns {
  std::string world_id;
  std::string series_id;
  std::string user_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_worlds";
  static constexpr auto columns() {
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(SeriesWorldsTableResult, world_id, series_id, user_id, name,
                                               hashed_name),
                          text_columns(), VELKORA_COLUMN_TUPLE(SeriesWorldsTableResult, last_update));
  }
};

// A new world made by the service: its texts start as NULL.
struct NewSeriesWorldRow {
  std::string world_id;
  std::string user_id;
  std::string series_id;
  std::string name;
  std::string hashed_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_worlds";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(NewSeriesWorldRow, world_id, user_id, series_id, name, hashed_name, last_update);
};

// What the service's update rewrites.
struct SeriesWorldSheetUpdate : WorldTextColumns {
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_worlds";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(SeriesWorldSheetUpdate, name, hashed_name),
                          text_columns(), VELKORA_COLUMN_TUPLE(SeriesWorldSheetUpdate, last_update));
  }
};

// The synchronisation's rewrite of a world: its name hash stays.
struct SeriesWorldSyncUpdate {
  std::string name;
  std::optional<std::string> history, politics, economy, religion, languages;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_worlds";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SeriesWorldSyncUpdate, name, history, politics, economy, religion, languages, last_update);
};

struct SeriesWorldElementsTableResult : WorldElementColumns {
  static constexpr std::string_view stored_in = "series_world_elements";
  static constexpr auto columns() { return element_columns(); }
};

// The synchronisation's rewrite of an element: its section and hash stay.
struct SeriesWorldElementSyncUpdate {
  std::string name;
  std::optional<std::string> description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_world_elements";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SeriesWorldElementSyncUpdate, name, description, last_update);
};

struct SyncedSeriesWorldResult {
  std::string world_id;
  std::string series_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_worlds";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSeriesWorldResult, world_id, series_id, name, last_update);
};

struct SyncedSeriesWorldElementResult {
  std::string element_id;
  std::string world_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_world_elements";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSeriesWorldElementResult, element_id, world_id, name, last_update);
};

}  // namespace domains::series_world::repo
