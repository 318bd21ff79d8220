// The parts of a location tree that book and series locations share: an
// element and its sub-elements as the interface reads them, and the rows of
// a sub-element, whose book and series tables have the same columns. Each
// use keeps its own record name (the one the argument reader's complaints
// and the interface's generated types show) and its own table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/declared_table.hpp"
#include "helpers/json_record.hpp"

namespace domains::location {

// ---- the tree (plain texts) ----

template <const std::string_view& Name>
struct SubElementProps {
  std::string id;
  std::string name;
  std::string description;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(SubElementProps, id, name, description);
};

template <const std::string_view& Name, typename SubElement>
struct ElementProps {
  std::string id;
  std::string name;
  std::string description;
  std::vector<SubElement> subElements;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(ElementProps, id, name, description, subElements);
};

// ---- sub-element rows (names and descriptions as stored) ----

// A whole sub-element row.
template <const std::string_view& Table, const std::string_view& Name>
struct SubElementTableRow {
  std::string sub_element_id;
  std::string element_id;
  std::string user_id;
  std::string sub_elem_name;
  std::string original_name;
  std::optional<std::string> sub_elem_description;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = Name;
  static constexpr std::string_view stored_in = Table;
  VELKORA_COLUMNS(SubElementTableRow, sub_element_id, element_id, user_id, sub_elem_name, original_name,
                  sub_elem_description, last_update);
  static constexpr auto fields() { return columns(); }
};

// A sub-element as the synchronisation summary compares it by last_update.
template <const std::string_view& Table>
struct SyncedSubElementRow {
  std::string sub_element_id;
  std::string element_id;
  std::string sub_elem_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = Table;
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSubElementRow, sub_element_id, element_id, sub_elem_name, last_update);
};

}  // namespace domains::location
