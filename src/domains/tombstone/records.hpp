// The records of deletion tombstones: a row as stored, a tombstone as the
// interface receives it, and one as it sends the server's back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "db/declared_table.hpp"
#include "helpers/json_record.hpp"

namespace domains::tombstone {

using db::column;
using helpers::json_record::field;

// One row of removed_items (removed_time is never read).
struct RemovedItemRecord {
  std::string removal_id;
  std::string table_name;
  std::string entity_id;
  std::optional<std::string> book_id;
  std::string user_id;
  std::int64_t deleted_at = 0;

  static constexpr std::string_view stored_in = "removed_items";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("removal_id", &RemovedItemRecord::removal_id),
                      column("table_name", &RemovedItemRecord::table_name),
                      column("entity_id", &RemovedItemRecord::entity_id),
                      column("book_id", &RemovedItemRecord::book_id),
                      column("user_id", &RemovedItemRecord::user_id),
                      column("deleted_at", &RemovedItemRecord::deleted_at)};
  }
};

// A tombstone as handed to the interface.
struct TombstoneRecord {
  std::string table_name;
  std::string entity_id;
  std::optional<std::string> book_id;
  std::int64_t deleted_at = 0;

  static constexpr std::string_view record_name = "TombstoneRecord";
  static constexpr auto fields() {
    return std::tuple{field("table_name", &TombstoneRecord::table_name),
                      field("entity_id", &TombstoneRecord::entity_id),
                      field("book_id", &TombstoneRecord::book_id),
                      field("deleted_at", &TombstoneRecord::deleted_at)};
  }
};

// A tombstone as received from the interface (the server's list); the book
// id may be missing or null.
struct TombstoneInput {
  std::string table_name;
  std::string entity_id;
  std::optional<std::string> book_id;
  std::int64_t deleted_at = 0;

  static constexpr std::string_view record_name = "TombstoneInput";
  static constexpr auto fields() {
    return std::tuple{field("table_name", &TombstoneInput::table_name),
                      field("entity_id", &TombstoneInput::entity_id),
                      field("book_id", &TombstoneInput::book_id),
                      field("deleted_at", &TombstoneInput::deleted_at)};
  }
};

}  // namespace domains::tombstone
