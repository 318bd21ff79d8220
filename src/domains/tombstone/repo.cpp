#include "domains/tombstone/repo.hpp"

#include "db/statements.hpp"

namespace domains::tombstone::repo {
namespace {

constexpr error::MessagePair record_pair{"Unable to record deletion.", "Impossible d'enregistrer la suppression."};
constexpr error::MessagePair list_pair{"Unable to retrieve deletions.", "Impossible de récupérer les suppressions."};

}  // namespace

Result<bool> insert(db::Connection& conn, const std::string& removal_id, const std::string& table_name,
                    const std::string& entity_id, const std::optional<std::string>& book_id,
                    const std::string& user_id, std::int64_t deleted_at, bool is_english) {
  auto written = db::execute(
      conn,
      "INSERT INTO removed_items (removal_id, table_name, entity_id, book_id, user_id, deleted_at) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
      "ON CONFLICT(table_name, entity_id) DO UPDATE SET deleted_at = excluded.deleted_at",
      [&](db::Statement& s) {
        s.bind(1, removal_id).bind(2, table_name).bind(3, entity_id).bind(4, book_id).bind(5, user_id).bind(
            6, deleted_at);
      },
      record_pair, is_english);
  if (!written) return fail(written.error());
  return *written != 0;
}

Result<std::vector<RemovedItemRecord>> get_deletions_since(db::Connection& conn, const std::string& user_id,
                                                           std::int64_t since, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT removal_id, table_name, entity_id, book_id, user_id, deleted_at FROM removed_items "
      "WHERE user_id = ?1 AND deleted_at > ?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, since); },
      [](db::RowReader& row) {
        return RemovedItemRecord{row.text(0), row.text(1), row.text(2), row.optional_text(3), row.text(4),
                                 row.integer(5)};
      },
      list_pair, is_english);
}

}  // namespace domains::tombstone::repo
