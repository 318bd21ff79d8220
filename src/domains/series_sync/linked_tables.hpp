// The fixed tables and columns of series field propagation: for each kind of
// book element linked to a series element, where both live and which fields
// may be pushed. Every table and column name that reaches a statement comes
// from here, never from the caller.
#pragma once

#include <optional>
#include <string_view>

#include "error/message_pair.hpp"

namespace domains::series_sync {

struct LinkedTables {
  std::string_view book_table;
  std::string_view book_key;    // the book element's id column
  std::string_view book_owner;  // the book table's user column
  std::string_view link;        // the book table's column holding the series element's id
  std::string_view series_table;
  std::string_view series_key;
  std::string_view name_column;  // the column whose name hash follows it
  std::string_view hash_column;  // empty when the kind keeps no name hash
  error::MessagePair link_failed;
  error::MessagePair series_failed;
  error::MessagePair linked_failed;
};

// The tables of "character", "world", "spell" or "location"; none otherwise.
std::optional<LinkedTables> linked_tables(std::string_view type);

// The column a pushed field names for `type` (the interface's camelCase
// names and the column names both), or none when it may not be pushed.
std::optional<std::string_view> pushed_column(std::string_view type, std::string_view field);

}  // namespace domains::series_sync
