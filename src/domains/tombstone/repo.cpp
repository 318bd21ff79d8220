/*
 * Records deletion tombstones in the removed_items table and lists them back per user. `insert`
 * turns its arguments into one row and upserts it keyed on (table name, entity id), keeping the
 * later deletion time. `get_deletions_since` selects a user's rows newer than a given time.
 * Failures surface as the English or French text of the matching message pair, chosen by
 * `is_english`.
 */
#include "domains/tombstone/repo.hpp"

#include "db/statements.hpp"

namespace domains::tombstone::repo {
namespace {

// Text for any failure of `insert`, English first, then French.
constexpr error::MessagePair record_pair{"Unable to record deletion.", "Impossible d'enregistrer la suppression."};
// Text for any failure of `get_deletions_since`.
constexpr error::MessagePair list_pair{"Unable to retrieve deletions.", "Impossible de récupérer les suppressions."};

}  // namespace

Result<bool> insert(db::Connection& conn, const std::string& removal_id, const std::string& table_name,
                    const std::string& entity_id, const std::optional<std::string>& book_id,
                    const std::string& user_id, std::int64_t deleted_at, bool is_english) {
  const RemovedItemRecord row{removal_id, table_name, entity_id, book_id, user_id, deleted_at};
  // A tombstone never moves back in time: a deletion applied late from the
  // server must not make it look older than the one recorded here.
  auto written = db::insert_row(conn, row, record_pair, is_english,
                                " ON CONFLICT(table_name, entity_id) DO UPDATE SET "
                                "deleted_at = max(removed_items.deleted_at, excluded.deleted_at)");
  // The database failure is passed on unchanged, so the caller sees the record_pair error built by
  // db::insert_row.
  if (!written) return fail(written.error());
  // `*written` is the count db::insert_row answers; any nonzero count reads as true.
  return *written != 0;
}

Result<std::vector<RemovedItemRecord>> get_deletions_since(db::Connection& conn, const std::string& user_id,
                                                           std::int64_t since, bool is_english) {
  // The comparison is strict: with since = 100, a tombstone at 100 is left out and one at 101 is
  // listed.
  return db::select_rows<RemovedItemRecord>(
      conn, db::select_from<RemovedItemRecord>(" WHERE user_id = ?1 AND deleted_at > ?2"), list_pair, is_english,
      user_id, since);
}

}  // namespace domains::tombstone::repo
