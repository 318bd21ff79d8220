/*
 * Turns the repository's tombstone rows into the records sent to the server, keeping table name,
 * entity id, book id and time, and dropping the removal id and user.
 */
#include "domains/tombstone/service.hpp"

namespace domains::tombstone::service {

Result<std::vector<TombstoneRecord>> get_tombstones_since(db::Connection& conn, const std::string& user_id,
                                                          std::int64_t since, bool is_english) {
  auto removed = repo::get_deletions_since(conn, user_id, since, is_english);
  // A failed read is returned as is; no partial list is built.
  if (!removed) return fail(removed.error());
  std::vector<TombstoneRecord> tombstones;
  tombstones.reserve(removed->size());
  // Each repository row is consumed: its strings are moved out, not copied.
  for (auto& item : *removed) {
    tombstones.push_back(
        {std::move(item.table_name), std::move(item.entity_id), std::move(item.book_id), item.deleted_at});
  }
  return tombstones;
}

}  // namespace domains::tombstone::service
