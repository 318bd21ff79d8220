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
  VELKORA_COLUMNS(RemovedItemRecord, removal_id, table_name, entity_id, book_id, user_id, deleted_at);
};

// A tombstone as it travels: handed to the interface, or received from it
// (the server's list, where the book id may be missing or null). Each
// direction keeps its own record name, the one the argument reader's
// complaints and the interface's generated types show.
template <const std::string_view& Name>
struct Tombstone {
  std::string table_name;
  std::string entity_id;
  std::optional<std::string> book_id;
  std::int64_t deleted_at = 0;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(Tombstone, table_name, entity_id, book_id, deleted_at);
};

inline constexpr std::string_view tombstone_record_name = "TombstoneRecord";
using TombstoneRecord = Tombstone<tombstone_record_name>;

inline constexpr std::string_view tombstone_input_name = "TombstoneInput";
using TombstoneInput = Tombstone<tombstone_input_name>;

}  // namespace domains::tombstone
