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
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::location {

using helpers::json_record::field;

// ---- the tree (plain texts) ----

// A sub-element of an element; also one entry of the chapter tag list.
struct SubElement {
  std::string id;
  std::string name;
  std::string description;

  static constexpr std::string_view record_name = "SubElement";
  static constexpr auto fields() {
    return std::tuple{field("id", &SubElement::id), field("name", &SubElement::name),
                      field("description", &SubElement::description)};
  }
};

struct Element {
  std::string id;
  std::string name;
  std::string description;
  std::vector<SubElement> subElements;

  static constexpr std::string_view record_name = "Element";
  static constexpr auto fields() {
    return std::tuple{field("id", &Element::id), field("name", &Element::name),
                      field("description", &Element::description), field("subElements", &Element::subElements)};
  }
};

// A section; `seriesLocationId` names the linked series location.
struct LocationProps {
  std::string id;
  std::string name;
  std::vector<Element> elements;
  std::optional<std::string> seriesLocationId;

  static constexpr std::string_view record_name = "LocationProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &LocationProps::id), field("name", &LocationProps::name),
                      field("elements", &LocationProps::elements),
                      field("seriesLocationId", &LocationProps::seriesLocationId)};
  }
};

struct LocationListResponse {
  std::vector<LocationProps> locations;
  bool enabled = false;

  static constexpr std::string_view record_name = "LocationListResponse";
  static constexpr auto fields() {
    return std::tuple{field("locations", &LocationListResponse::locations),
                      field("enabled", &LocationListResponse::enabled)};
  }
};

// The answer of update_locations, its keys in alphabetical order.
struct UpdateLocationsResult {
  std::string message;
  bool success = true;

  static constexpr std::string_view record_name = "UpdateLocationsResult";
  static constexpr auto fields() {
    return std::tuple{field("message", &UpdateLocationsResult::message),
                      field("success", &UpdateLocationsResult::success)};
  }
};

// ---- argument records ----

struct GetAllLocationsData {
  std::string bookId;

  static constexpr std::string_view record_name = "GetAllLocationsData";
  static constexpr auto fields() { return std::tuple{field("bookId", &GetAllLocationsData::bookId)}; }
};

struct AddLocationSectionData {
  std::string locationName;
  std::string bookId;
  std::optional<std::string> id;
  std::optional<std::string> seriesLocationId;

  static constexpr std::string_view record_name = "AddLocationSectionData";
  static constexpr auto fields() {
    return std::tuple{field("locationName", &AddLocationSectionData::locationName),
                      field("bookId", &AddLocationSectionData::bookId), field("id", &AddLocationSectionData::id),
                      field("seriesLocationId", &AddLocationSectionData::seriesLocationId)};
  }
};

struct AddLocationElementData {
  std::string locationId;
  std::string elementName;
  std::optional<std::string> id;

  static constexpr std::string_view record_name = "AddLocationElementData";
  static constexpr auto fields() {
    return std::tuple{field("locationId", &AddLocationElementData::locationId),
                      field("elementName", &AddLocationElementData::elementName),
                      field("id", &AddLocationElementData::id)};
  }
};

struct AddLocationSubElementData {
  std::string elementId;
  std::string subElementName;
  std::optional<std::string> id;

  static constexpr std::string_view record_name = "AddLocationSubElementData";
  static constexpr auto fields() {
    return std::tuple{field("elementId", &AddLocationSubElementData::elementId),
                      field("subElementName", &AddLocationSubElementData::subElementName),
                      field("id", &AddLocationSubElementData::id)};
  }
};

struct UpdateLocationsData {
  std::vector<LocationProps> locations;

  static constexpr std::string_view record_name = "UpdateLocationsData";
  static constexpr auto fields() { return std::tuple{field("locations", &UpdateLocationsData::locations)}; }
};

struct UpdateLocationSectionWithSeriesLinkData {
  std::string sectionId;
  std::optional<std::string> sectionName;
  std::optional<std::string> seriesLocationId;

  static constexpr std::string_view record_name = "UpdateLocationSectionWithSeriesLinkData";
  static constexpr auto fields() {
    using D = UpdateLocationSectionWithSeriesLinkData;
    return std::tuple{field("sectionId", &D::sectionId), field("sectionName", &D::sectionName),
                      field("seriesLocationId", &D::seriesLocationId)};
  }
};

struct DeleteLocationSectionData {
  std::string locationId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteLocationSectionData";
  static constexpr auto fields() {
    return std::tuple{field("locationId", &DeleteLocationSectionData::locationId),
                      field("bookId", &DeleteLocationSectionData::bookId),
                      field("deletedAt", &DeleteLocationSectionData::deletedAt)};
  }
};

struct DeleteLocationElementData {
  std::string elementId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteLocationElementData";
  static constexpr auto fields() {
    return std::tuple{field("elementId", &DeleteLocationElementData::elementId),
                      field("bookId", &DeleteLocationElementData::bookId),
                      field("deletedAt", &DeleteLocationElementData::deletedAt)};
  }
};

struct DeleteLocationSubElementData {
  std::string subElementId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteLocationSubElementData";
  static constexpr auto fields() {
    return std::tuple{field("subElementId", &DeleteLocationSubElementData::subElementId),
                      field("bookId", &DeleteLocationSubElementData::bookId),
                      field("deletedAt", &DeleteLocationSubElementData::deletedAt)};
  }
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

  static constexpr auto columns() {
    using R = LocationQueryResult;
    using db::column;
    return std::tuple{column("loc_id", &R::loc_id),
                      column("loc_name", &R::loc_name),
                      column("element_id", &R::element_id),
                      column("element_name", &R::element_name),
                      column("element_description", &R::element_description),
                      column("sub_element_id", &R::sub_element_id),
                      column("sub_elem_name", &R::sub_elem_name),
                      column("sub_elem_description", &R::sub_elem_description),
                      column("series_location_id", &R::series_location_id)};
  }
};

// One row of the tag read: an element, and one of its sub-elements or none.
struct LocationElementQueryResult {
  std::optional<std::string> sub_element_id;
  std::optional<std::string> sub_elem_name;
  std::optional<std::string> sub_elem_description;
  std::string element_id;
  std::string element_name;
  std::optional<std::string> element_description;

  static constexpr auto columns() {
    using R = LocationElementQueryResult;
    using db::column;
    return std::tuple{column("sub_element_id", &R::sub_element_id),
                      column("sub_elem_name", &R::sub_elem_name),
                      column("sub_elem_description", &R::sub_elem_description),
                      column("element_id", &R::element_id),
                      column("element_name", &R::element_name),
                      column("element_description", &R::element_description)};
  }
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
  static constexpr auto columns() {
    using T = BookLocationTable;
    using db::column;
    return std::tuple{column("loc_id", &T::loc_id),         column("book_id", &T::book_id),
                      column("user_id", &T::user_id),       column("loc_name", &T::loc_name),
                      column("loc_original_name", &T::loc_original_name), column("last_update", &T::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

// A section made by the commands, with its link when it has one.
struct NewBookLocationRow : BookLocationTable {
  std::optional<std::string> series_location_id;

  static constexpr std::string_view stored_in = "book_location";
  static constexpr bool partial = false;
  static constexpr auto columns() {
    return std::tuple_cat(BookLocationTable::columns(),
                          std::tuple{db::column("series_location_id", &NewBookLocationRow::series_location_id)});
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
  static constexpr auto columns() {
    using T = LocationElementTable;
    using db::column;
    return std::tuple{column("element_id", &T::element_id),       column("location", &T::location),
                      column("user_id", &T::user_id),             column("element_name", &T::element_name),
                      column("original_name", &T::original_name), column("element_description", &T::element_description),
                      column("last_update", &T::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

struct LocationSubElementTable {
  std::string sub_element_id;
  std::string element_id;
  std::string user_id;
  std::string sub_elem_name;
  std::string original_name;
  std::optional<std::string> sub_elem_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "LocationSubElementTable";
  static constexpr std::string_view stored_in = "location_sub_element";
  static constexpr auto columns() {
    using T = LocationSubElementTable;
    using db::column;
    return std::tuple{column("sub_element_id", &T::sub_element_id), column("element_id", &T::element_id),
                      column("user_id", &T::user_id),               column("sub_elem_name", &T::sub_elem_name),
                      column("original_name", &T::original_name),
                      column("sub_elem_description", &T::sub_elem_description),
                      column("last_update", &T::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

// The rows the synchronisation summary compares by last_update.
struct SyncedLocationResult {
  std::string loc_id;
  std::string book_id;
  std::string loc_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_location";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SyncedLocationResult;
    return std::tuple{db::column("loc_id", &T::loc_id), db::column("book_id", &T::book_id),
                      db::column("loc_name", &T::loc_name), db::column("last_update", &T::last_update)};
  }
};

struct SyncedLocationElementResult {
  std::string element_id;
  std::string location;
  std::string element_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "location_element";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SyncedLocationElementResult;
    return std::tuple{db::column("element_id", &T::element_id), db::column("location", &T::location),
                      db::column("element_name", &T::element_name), db::column("last_update", &T::last_update)};
  }
};

struct SyncedLocationSubElementResult {
  std::string sub_element_id;
  std::string element_id;
  std::string sub_elem_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "location_sub_element";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SyncedLocationSubElementResult;
    return std::tuple{db::column("sub_element_id", &T::sub_element_id), db::column("element_id", &T::element_id),
                      db::column("sub_elem_name", &T::sub_elem_name), db::column("last_update", &T::last_update)};
  }
};

// The columns the plain updates set (names, hash, description, time).
struct SectionUpdate {
  std::string loc_name;
  std::string loc_original_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_location";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{db::column("loc_name", &SectionUpdate::loc_name),
                      db::column("loc_original_name", &SectionUpdate::loc_original_name),
                      db::column("last_update", &SectionUpdate::last_update)};
  }
};

struct ElementUpdate {
  std::string element_name;
  std::string original_name;
  std::optional<std::string> element_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "location_element";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{db::column("element_name", &ElementUpdate::element_name),
                      db::column("original_name", &ElementUpdate::original_name),
                      db::column("element_description", &ElementUpdate::element_description),
                      db::column("last_update", &ElementUpdate::last_update)};
  }
};

struct SubElementUpdate {
  std::string sub_elem_name;
  std::string original_name;
  std::optional<std::string> sub_elem_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "location_sub_element";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{db::column("sub_elem_name", &SubElementUpdate::sub_elem_name),
                      db::column("original_name", &SubElementUpdate::original_name),
                      db::column("sub_elem_description", &SubElementUpdate::sub_elem_description),
                      db::column("last_update", &SubElementUpdate::last_update)};
  }
};

}  // namespace domains::location
