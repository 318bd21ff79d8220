// The records of book locations: the tree the interface reads and saves
// (sections, elements, sub-elements), the argument records of the nine
// commands, and the rows the store reads and writes as stored.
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

namespace domains::location {

// ---- the tree (plain texts) ----

// A sub-element of an element; also one entry of the chapter tag list.
inline constexpr std::string_view sub_element_record_name = "SubElement";
using SubElement = SubElementProps<sub_element_record_name>;

inline constexpr std::string_view element_record_name = "Element";
using Element = ElementProps<element_record_name, SubElement>;

// A section; `seriesLocationId` names the linked series location.
struct LocationProps {
  std::string id;
  std::string name;
  std::vector<Element> elements;
  std::optional<std::string> seriesLocationId;

  VELKORA_RECORD(LocationProps, id, name, elements, seriesLocationId);
};

struct LocationListResponse {
  std::vector<LocationProps> locations;
  bool enabled = false;

  VELKORA_RECORD(LocationListResponse, locations, enabled);
};

// The answer of update_locations, its keys in alphabetical order.
struct UpdateLocationsResult {
  std::string message;
  bool success = true;

  VELKORA_RECORD(UpdateLocationsResult, message, success);
};

// ---- argument records ----

inline constexpr std::string_view get_all_locations_name = "GetAllLocationsData";
using GetAllLocationsData = BookIdArgument<get_all_locations_name>;

struct AddLocationSectionData {
  std::string locationName;
  std::string bookId;
  std::optional<std::string> id;
  std::optional<std::string> seriesLocationId;

  VELKORA_RECORD(AddLocationSectionData, locationName, bookId, id, seriesLocationId);
};

struct AddLocationElementData {
  std::string locationId;
  std::string elementName;
  std::optional<std::string> id;

  VELKORA_RECORD(AddLocationElementData, locationId, elementName, id);
};

struct AddLocationSubElementData {
  std::string elementId;
  std::string subElementName;
  std::optional<std::string> id;

  VELKORA_RECORD(AddLocationSubElementData, elementId, subElementName, id);
};

struct UpdateLocationsData {
  std::vector<LocationProps> locations;

  VELKORA_RECORD(UpdateLocationsData, locations);
};

struct UpdateLocationSectionWithSeriesLinkData {
  std::string sectionId;
  std::optional<std::string> sectionName;
  std::optional<std::string> seriesLocationId;

  VELKORA_RECORD(UpdateLocationSectionWithSeriesLinkData, sectionId, sectionName, seriesLocationId);
};

struct DeleteLocationSectionData {
  std::string locationId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteLocationSectionData, locationId, bookId, deletedAt);
};

struct DeleteLocationElementData {
  std::string elementId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteLocationElementData, elementId, bookId, deletedAt);
};

struct DeleteLocationSubElementData {
  std::string subElementId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteLocationSubElementData, subElementId, bookId, deletedAt);
};

// ---- store rows (names and descriptions as stored: cipher, or "") ----

// One row of the joined tree read: a section, an element of it or none, a
// sub-element of that or none.
struct LocationQueryResult {
  std::string loc_id;
  std::string loc_name;
  std::optional<std::string> element_id;
  std::optional<std::string> element_name;
  std::optional<std::string> element_description;
  std::optional<std::string> sub_element_id;
  std::optional<std::string> sub_elem_name;
  std::optional<std::string> sub_elem_description;
  std::optional<std::string> series_location_id;

  VELKORA_COLUMNS(LocationQueryResult, loc_id, loc_name, element_id, element_name, element_description, sub_element_id,
                  sub_elem_name, sub_elem_description, series_location_id);
};

// One row of the tag read: an element, and one of its sub-elements or none.
struct LocationElementQueryResult {
  std::optional<std::string> sub_element_id;
  std::optional<std::string> sub_elem_name;
  std::optional<std::string> sub_elem_description;
  std::string element_id;
  std::string element_name;
  std::optional<std::string> element_description;

  VELKORA_COLUMNS(LocationElementQueryResult, sub_element_id, sub_elem_name, sub_elem_description, element_id,
                  element_name, element_description);
};

// A whole section row as exchange and synchronisation carry it (no link:
// a section's series link does not travel with the book).
struct BookLocationTable {
  std::string loc_id;
  std::string book_id;
  std::string user_id;
  std::string loc_name;
  std::string loc_original_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookLocationTable";
  static constexpr std::string_view stored_in = "book_location";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(BookLocationTable, loc_id, book_id, user_id, loc_name, loc_original_name, last_update);
  static constexpr auto fields() { return columns(); }
};

// A section made by the commands, with its link when it has one.
struct NewBookLocationRow : BookLocationTable {
  std::optional<std::string> series_location_id;

  static constexpr std::string_view stored_in = "book_location";
  static constexpr bool partial = false;
  static constexpr auto columns() {
    return std::tuple_cat(BookLocationTable::columns(), VELKORA_COLUMN_TUPLE(NewBookLocationRow, series_location_id));
  }
};

struct LocationElementTable {
  std::string element_id;
  std::string location;
  std::string user_id;
  std::string element_name;
  std::string original_name;
  std::optional<std::string> element_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "LocationElementTable";
  static constexpr std::string_view stored_in = "location_element";
  VELKORA_COLUMNS(LocationElementTable, element_id, location, user_id, element_name, original_name, element_description,
                  last_update);
  static constexpr auto fields() { return columns(); }
};

inline constexpr std::string_view sub_element_rows_table = "location_sub_element";
inline constexpr std::string_view sub_element_table_name = "LocationSubElementTable";
using LocationSubElementTable = SubElementTableRow<sub_element_rows_table, sub_element_table_name>;

// The rows the synchronisation summary compares by last_update.
struct SyncedLocationResult {
  std::string loc_id;
  std::string book_id;
  std::string loc_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_location";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedLocationResult, loc_id, book_id, loc_name, last_update);
};

struct SyncedLocationElementResult {
  std::string element_id;
  std::string location;
  std::string element_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "location_element";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedLocationElementResult, element_id, location, element_name, last_update);
};

using SyncedLocationSubElementResult = SyncedSubElementRow<sub_element_rows_table>;

// The columns the plain updates set (names, hash, description, time).
struct SectionUpdate {
  std::string loc_name;
  std::string loc_original_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_location";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SectionUpdate, loc_name, loc_original_name, last_update);
};

struct ElementUpdate {
  std::string element_name;
  std::string original_name;
  std::optional<std::string> element_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "location_element";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(ElementUpdate, element_name, original_name, element_description, last_update);
};

struct SubElementUpdate {
  std::string sub_elem_name;
  std::string original_name;
  std::optional<std::string> sub_elem_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "location_sub_element";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SubElementUpdate, sub_elem_name, original_name, sub_elem_description, last_update);
};

}  // namespace domains::location
