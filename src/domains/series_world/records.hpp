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
#include "domains/world/records.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::series_world {

using helpers::json_record::field;

struct SeriesWorldElementProps {
  std::string id;
  std::string name;
  std::string description;

  static constexpr std::string_view record_name = "SeriesWorldElementProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &SeriesWorldElementProps::id), field("name", &SeriesWorldElementProps::name),
                      field("description", &SeriesWorldElementProps::description)};
  }
};

struct SeriesWorldListProps : world::WorldSheet<SeriesWorldElementProps> {
  static constexpr std::string_view record_name = "SeriesWorldListProps";
  static constexpr auto fields() { return sheet_fields(); }
};

// The new content of a series world: a text left out clears the stored one.
struct SeriesWorldUpdateProps {
  std::string name;
  std::optional<std::string> history, politics, economy, religion, languages;

  static constexpr std::string_view record_name = "SeriesWorldUpdateProps";
  static constexpr auto fields() {
    using P = SeriesWorldUpdateProps;
    return std::tuple{field("name", &P::name),         field("history", &P::history),
                      field("politics", &P::politics), field("economy", &P::economy),
                      field("religion", &P::religion), field("languages", &P::languages)};
  }
};

// ---- argument records ----

struct GetSeriesWorldListData {
  std::string seriesId;

  static constexpr std::string_view record_name = "GetSeriesWorldListData";
  static constexpr auto fields() { return std::tuple{field("seriesId", &GetSeriesWorldListData::seriesId)}; }
};

struct AddSeriesWorldData {
  std::string seriesId;
  std::string name;

  static constexpr std::string_view record_name = "AddSeriesWorldData";
  static constexpr auto fields() {
    return std::tuple{field("seriesId", &AddSeriesWorldData::seriesId), field("name", &AddSeriesWorldData::name)};
  }
};

struct UpdateSeriesWorldData {
  std::string worldId;
  SeriesWorldUpdateProps world;

  static constexpr std::string_view record_name = "UpdateSeriesWorldData";
  static constexpr auto fields() {
    return std::tuple{field("worldId", &UpdateSeriesWorldData::worldId), field("world", &UpdateSeriesWorldData::world)};
  }
};

struct AddSeriesWorldElementData {
  std::string worldId;
  std::int64_t elementType = 0;
  std::string name;
  std::optional<std::string> description;

  static constexpr std::string_view record_name = "AddSeriesWorldElementData";
  static constexpr auto fields() {
    using D = AddSeriesWorldElementData;
    return std::tuple{field("worldId", &D::worldId), field("elementType", &D::elementType), field("name", &D::name),
                      field("description", &D::description)};
  }
};

struct DeleteSeriesWorldElementData {
  std::string elementId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSeriesWorldElementData";
  static constexpr auto fields() {
    return std::tuple{field("elementId", &DeleteSeriesWorldElementData::elementId),
                      field("deletedAt", &DeleteSeriesWorldElementData::deletedAt)};
  }
};

}  // namespace domains::series_world

namespace domains::series_world::repo {

using db::column;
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

  static constexpr auto columns() {
    using Q = SeriesWorldResult;
    return std::tuple{column("world_id", &Q::world_id),
                      column("world_name", &Q::world_name),
                      column("history", &Q::history),
                      column("politics", &Q::politics),
                      column("economy", &Q::economy),
                      column("religion", &Q::religion),
                      column("languages", &Q::languages),
                      column("element_id", &Q::element_id),
                      column("element_name", &Q::element_name),
                      column("element_description", &Q::element_description),
                      column("element_type", &Q::element_type)};
  }
};

// A whole series_worlds row.
struct SeriesWorldsTableResult : WorldTextColumns {
  std::string world_id;
  std::string series_id;
  std::string user_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_worlds";
  static constexpr auto columns() {
    using T = SeriesWorldsTableResult;
    return std::tuple_cat(std::tuple{column("world_id", &T::world_id), column("series_id", &T::series_id),
                                     column("user_id", &T::user_id), column("name", &T::name),
                                     column("hashed_name", &T::hashed_name)},
                          text_columns(), std::tuple{column("last_update", &T::last_update)});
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
  static constexpr auto columns() {
    using T = NewSeriesWorldRow;
    return std::tuple{column("world_id", &T::world_id), column("user_id", &T::user_id),
                      column("series_id", &T::series_id), column("name", &T::name),
                      column("hashed_name", &T::hashed_name), column("last_update", &T::last_update)};
  }
};

// What the service's update rewrites.
struct SeriesWorldSheetUpdate : WorldTextColumns {
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_worlds";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SeriesWorldSheetUpdate;
    return std::tuple_cat(std::tuple{column("name", &T::name), column("hashed_name", &T::hashed_name)},
                          text_columns(), std::tuple{column("last_update", &T::last_update)});
  }
};

// The synchronisation's rewrite of a world: its name hash stays.
struct SeriesWorldSyncUpdate {
  std::string name;
  std::optional<std::string> history, politics, economy, religion, languages;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_worlds";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SeriesWorldSyncUpdate;
    return std::tuple{column("name", &T::name),         column("history", &T::history),
                      column("politics", &T::politics), column("economy", &T::economy),
                      column("religion", &T::religion), column("languages", &T::languages),
                      column("last_update", &T::last_update)};
  }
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
  static constexpr auto columns() {
    using T = SeriesWorldElementSyncUpdate;
    return std::tuple{column("name", &T::name), column("description", &T::description),
                      column("last_update", &T::last_update)};
  }
};

struct SyncedSeriesWorldResult {
  std::string world_id;
  std::string series_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_worlds";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SyncedSeriesWorldResult;
    return std::tuple{column("world_id", &T::world_id), column("series_id", &T::series_id),
                      column("name", &T::name), column("last_update", &T::last_update)};
  }
};

struct SyncedSeriesWorldElementResult {
  std::string element_id;
  std::string world_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_world_elements";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SyncedSeriesWorldElementResult;
    return std::tuple{column("element_id", &T::element_id), column("world_id", &T::world_id),
                      column("name", &T::name), column("last_update", &T::last_update)};
  }
};

}  // namespace domains::series_world::repo
