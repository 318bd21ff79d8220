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
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::series_location {

using helpers::json_record::field;

// ---- the listing (plain texts) ----

struct SeriesLocationSubElementProps {
  std::string id;
  std::string name;
  std::string description;

  static constexpr std::string_view record_name = "SeriesLocationSubElementProps";
  static constexpr auto fields() {
    using P = SeriesLocationSubElementProps;
    return std::tuple{field("id", &P::id), field("name", &P::name), field("description", &P::description)};
  }
};

struct SeriesLocationElementProps {
  std::string id;
  std::string name;
  std::string description;
  std::vector<SeriesLocationSubElementProps> subElements;

  static constexpr std::string_view record_name = "SeriesLocationElementProps";
  static constexpr auto fields() {
    using P = SeriesLocationElementProps;
    return std::tuple{field("id", &P::id), field("name", &P::name), field("description", &P::description),
                      field("subElements", &P::subElements)};
  }
};

struct SeriesLocationListProps {
  std::string id;
  std::string name;
  std::vector<SeriesLocationElementProps> elements;

  static constexpr std::string_view record_name = "SeriesLocationListProps";
  static constexpr auto fields() {
    using P = SeriesLocationListProps;
    return std::tuple{field("id", &P::id), field("name", &P::name), field("elements", &P::elements)};
  }
};

// ---- argument records ----

struct GetSeriesLocationListData {
  std::string seriesId;

  static constexpr std::string_view record_name = "GetSeriesLocationListData";
  static constexpr auto fields() { return std::tuple{field("seriesId", &GetSeriesLocationListData::seriesId)}; }
};

struct AddSeriesLocationSectionData {
  std::string seriesId;
  std::string name;

  static constexpr std::string_view record_name = "AddSeriesLocationSectionData";
  static constexpr auto fields() {
    return std::tuple{field("seriesId", &AddSeriesLocationSectionData::seriesId),
                      field("name", &AddSeriesLocationSectionData::name)};
  }
};

struct AddSeriesLocationElementData {
  std::string locationId;
  std::string name;
  std::optional<std::string> description;

  static constexpr std::string_view record_name = "AddSeriesLocationElementData";
  static constexpr auto fields() {
    using D = AddSeriesLocationElementData;
    return std::tuple{field("locationId", &D::locationId), field("name", &D::name),
                      field("description", &D::description)};
  }
};

struct AddSeriesLocationSubElementData {
  std::string elementId;
  std::string name;
  std::optional<std::string> description;

  static constexpr std::string_view record_name = "AddSeriesLocationSubElementData";
  static constexpr auto fields() {
    using D = AddSeriesLocationSubElementData;
    return std::tuple{field("elementId", &D::elementId), field("name", &D::name),
                      field("description", &D::description)};
  }
};

struct DeleteSeriesLocationData {
  std::string locationId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSeriesLocationData";
  static constexpr auto fields() {
    return std::tuple{field("locationId", &DeleteSeriesLocationData::locationId),
                      field("deletedAt", &DeleteSeriesLocationData::deletedAt)};
  }
};

struct DeleteSeriesLocationElementData {
  std::string elementId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSeriesLocationElementData";
  static constexpr auto fields() {
    return std::tuple{field("elementId", &DeleteSeriesLocationElementData::elementId),
                      field("deletedAt", &DeleteSeriesLocationElementData::deletedAt)};
  }
};

struct DeleteSeriesLocationSubElementData {
  std::string subElementId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSeriesLocationSubElementData";
  static constexpr auto fields() {
    return std::tuple{field("subElementId", &DeleteSeriesLocationSubElementData::subElementId),
                      field("deletedAt", &DeleteSeriesLocationSubElementData::deletedAt)};
  }
};

// ---- store rows ----

struct SeriesLocationResult {
  std::string loc_id;
  std::string loc_name;

  static constexpr std::string_view stored_in = "series_locations";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{db::column("loc_id", &SeriesLocationResult::loc_id),
                      db::column("loc_name", &SeriesLocationResult::loc_name)};
  }
};

struct SeriesLocationElementResult {
  std::string element_id;
  std::string location_id;
  std::string element_name;
  std::optional<std::string> element_description;

  static constexpr std::string_view stored_in = "series_location_elements";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using R = SeriesLocationElementResult;
    return std::tuple{db::column("element_id", &R::element_id), db::column("location_id", &R::location_id),
                      db::column("element_name", &R::element_name),
                      db::column("element_description", &R::element_description)};
  }
};

struct SeriesLocationSubElementResult {
  std::string sub_element_id;
  std::string element_id;
  std::string sub_elem_name;
  std::optional<std::string> sub_elem_description;

  static constexpr std::string_view stored_in = "series_location_sub_elements";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using R = SeriesLocationSubElementResult;
    return std::tuple{db::column("sub_element_id", &R::sub_element_id), db::column("element_id", &R::element_id),
                      db::column("sub_elem_name", &R::sub_elem_name),
                      db::column("sub_elem_description", &R::sub_elem_description)};
  }
};

struct SyncedSeriesLocationResult {
  std::string loc_id;
  std::string series_id;
  std::string loc_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_locations";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using R = SyncedSeriesLocationResult;
    return std::tuple{db::column("loc_id", &R::loc_id), db::column("series_id", &R::series_id),
                      db::column("loc_name", &R::loc_name), db::column("last_update", &R::last_update)};
  }
};

struct SyncedSeriesLocationElementResult {
  std::string element_id;
  std::string location_id;
  std::string element_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_location_elements";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using R = SyncedSeriesLocationElementResult;
    return std::tuple{db::column("element_id", &R::element_id), db::column("location_id", &R::location_id),
                      db::column("element_name", &R::element_name), db::column("last_update", &R::last_update)};
  }
};

struct SyncedSeriesLocationSubElementResult {
  std::string sub_element_id;
  std::string element_id;
  std::string sub_elem_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_location_sub_elements";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using R = SyncedSeriesLocationSubElementResult;
    return std::tuple{db::column("sub_element_id", &R::sub_element_id), db::column("element_id", &R::element_id),
                      db::column("sub_elem_name", &R::sub_elem_name), db::column("last_update", &R::last_update)};
  }
};

// Whole rows: the inserts, the upserts and the upload's reads.
struct SeriesLocationsTableResult {
  std::string loc_id;
  std::string series_id;
  std::string user_id;
  std::string loc_name;
  std::string loc_original_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_locations";
  static constexpr auto columns() {
    using R = SeriesLocationsTableResult;
    return std::tuple{db::column("loc_id", &R::loc_id),       db::column("series_id", &R::series_id),
                      db::column("user_id", &R::user_id),     db::column("loc_name", &R::loc_name),
                      db::column("loc_original_name", &R::loc_original_name),
                      db::column("last_update", &R::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

struct SeriesLocationElementsTableResult {
  std::string element_id;
  std::string location_id;
  std::string user_id;
  std::string element_name;
  std::string original_name;
  std::optional<std::string> element_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_location_elements";
  static constexpr auto columns() {
    using R = SeriesLocationElementsTableResult;
    return std::tuple{db::column("element_id", &R::element_id),       db::column("location_id", &R::location_id),
                      db::column("user_id", &R::user_id),             db::column("element_name", &R::element_name),
                      db::column("original_name", &R::original_name),
                      db::column("element_description", &R::element_description),
                      db::column("last_update", &R::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

struct SeriesLocationSubElementsTableResult {
  std::string sub_element_id;
  std::string element_id;
  std::string user_id;
  std::string sub_elem_name;
  std::string original_name;
  std::optional<std::string> sub_elem_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_location_sub_elements";
  static constexpr auto columns() {
    using R = SeriesLocationSubElementsTableResult;
    return std::tuple{db::column("sub_element_id", &R::sub_element_id), db::column("element_id", &R::element_id),
                      db::column("user_id", &R::user_id),               db::column("sub_elem_name", &R::sub_elem_name),
                      db::column("original_name", &R::original_name),
                      db::column("sub_elem_description", &R::sub_elem_description),
                      db::column("last_update", &R::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

}  // namespace domains::series_location
