// The one road of a local deletion of a synchronised entity: the row goes
// and its tombstone is recorded in the same transaction, so a tombstone
// that cannot be recorded keeps the row, and a row that is not there leaves
// no tombstone. And the listing of the recorded tombstones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/tombstone/repo.hpp"
#include "error/app_error.hpp"

namespace domains::tombstone::service {

// What a deletion records: the table the server knows the entity by, the
// entity's id, the book it belonged to where the server needs it, the time
// in seconds, and the tombstone's own id (the entity's id unless given).
struct Tombstone {
  std::string_view table_name;
  const std::string& entity_id;
  std::optional<std::string> book_id;
  std::int64_t deleted_at = 0;
  std::optional<std::string> removal_id = std::nullopt;
};

// Runs `delete_row()` (a Result<bool>: whether a row was deleted) and, when
// one was, records `tombstone` for `user_id`; both or neither, in one
// transaction (a savepoint when the caller has one open). Answers whether a
// row was deleted; the first failure otherwise, nothing changed.
template <typename DeleteRow>
Result<bool> delete_with_tombstone(db::Connection& conn, const std::string& user_id, const Tombstone& tombstone,
                                   bool is_english, DeleteRow&& delete_row) {
  return db::in_transaction(conn, [&]() -> Result<bool> {
    Result<bool> deleted = delete_row();
    if (!deleted || !*deleted) return deleted;
    auto recorded = repo::insert(conn, tombstone.removal_id.value_or(tombstone.entity_id), std::string(tombstone.table_name), tombstone.entity_id,
                                 tombstone.book_id, user_id, tombstone.deleted_at, is_english);
    if (!recorded) return fail(recorded.error());
    return true;
  });
}

// The user's tombstones recorded after `since` (Unix seconds), as the
// interface sends them to the server.
Result<std::vector<TombstoneRecord>> get_tombstones_since(db::Connection& conn, const std::string& user_id,
                                                          std::int64_t since, bool is_english);

}  // namespace domains::tombstone::service
