#include "domains/tombstone/repo.hpp"

#include "db/row_reader.hpp"

namespace domains::tombstone::repo {

Result<bool> insert(db::Connection& conn, const std::string& removal_id, const std::string& table_name,
                    const std::string& entity_id, const std::optional<std::string>& book_id,
                    const std::string& user_id, std::int64_t deleted_at, bool is_english) {
  auto failure = [&] {
    return fail(error::AppError::internal(
        error::pick(is_english, "Unable to record deletion.", "Impossible d'enregistrer la suppression.")));
  };
  auto statement = conn.prepare(
      "INSERT INTO removed_items (removal_id, table_name, entity_id, book_id, user_id, deleted_at) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
      "ON CONFLICT(table_name, entity_id) DO UPDATE SET deleted_at = excluded.deleted_at");
  if (!statement) return failure();
  statement->bind(1, removal_id).bind(2, table_name).bind(3, entity_id).bind(4, book_id).bind(5, user_id).bind(
      6, deleted_at);
  if (!statement->run()) return failure();
  return conn.changes() != 0;
}

Result<std::vector<RemovedItemRecord>> get_deletions_since(db::Connection& conn, const std::string& user_id,
                                                           std::int64_t since, bool is_english) {
  auto failure = [&] {
    return fail(error::AppError::internal(
        error::pick(is_english, "Unable to retrieve deletions.", "Impossible de récupérer les suppressions.")));
  };
  auto statement = conn.prepare(
      "SELECT removal_id, table_name, entity_id, book_id, user_id, deleted_at FROM removed_items "
      "WHERE user_id = ?1 AND deleted_at > ?2");
  if (!statement) return failure();
  statement->bind(1, user_id).bind(2, since);
  auto records = db::collect_rows(*statement, [](db::RowReader& row) {
    return RemovedItemRecord{row.text(0), row.text(1), row.text(2), row.optional_text(3), row.text(4),
                             row.integer(5)};
  });
  if (!records) return failure();
  return std::move(*records);
}

}  // namespace domains::tombstone::repo
