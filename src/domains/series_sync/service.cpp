/*
 * Pushes one field of a user's book element into its linked series element, and from there into
 * every book row of that user linked to the same series element. The steps run in this order:
 * resolve the kind's tables, read the link, encrypt the value with the user's key, resolve the
 * column, then run two UPDATEs in one transaction, series row first.
 */
#include "domains/series_sync/service.hpp"

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/statements.hpp"
#include "domains/series_sync/linked_tables.hpp"
#include "helpers/ids.hpp"

namespace domains::series_sync::service {
namespace {

// Copies a view into a std::string so the SQL text can be joined with +.
std::string name(std::string_view part) { return std::string(part); }

}  // namespace

Result<SeriesSyncUploadResponse> upload_field_to_series(db::Connection& conn, const std::string& user_id,
                                                        const SeriesSyncUploadPayload& payload, bool is_english) {
  const auto tables = linked_tables(payload.type);
  // An unknown kind is not an error: the answer is false and 0, and nothing is read or written.
  if (!tables) return SeriesSyncUploadResponse{};

  auto link = db::select_value<std::optional<std::string>>(
      conn,
      "SELECT " + name(tables->link) + " FROM " + name(tables->book_table) + " WHERE " + name(tables->book_key) +
          "=?1 AND " + name(tables->book_owner) + "=?2",
      tables->link_failed, is_english, payload.bookElementId, user_id);
  if (!link) return fail(link.error());
  // The outer check catches a missing row, and the inner one catches a NULL link column. Either
  // gives the empty answer.
  if (!*link || !**link) return SeriesSyncUploadResponse{};
  const std::string& series_id = ***link;

  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto sealed = crypto::encryption::encrypt_data_with_user_key(payload.value, *key);
  if (!sealed) return fail(sealed.error());

  const auto column = pushed_column(payload.type, payload.field);
  if (!column) {
    return fail(error::AppError::validation(
        error::pick(is_english, "Field not allowed: ", "Champ non autorisé: ") + payload.field));
  }
  const std::int64_t now = helpers::timestamp_in_seconds();
  const std::string hash = crypto::encryption::hash_element(payload.value);

  // A world push of "name" resolves to column name, which equals name_column, so the hash is
  // written. A character "name" resolves to first_name, but the hash column is empty, so no hash
  // is written.
  const bool with_hash = !tables->hash_column.empty() && *column == tables->name_column;
  // One UPDATE of `table` where `match` names the series element: the
  // value, the time and, for a pushed name, its hash.
  auto update = [&](std::string_view table, std::string_view match, std::string_view owner,
                    const error::MessagePair& failure) -> Result<std::int64_t> {
    // The placeholders are ?1 value, ?2 time, ?3 series id, ?4 user and ?5 hash. ?5 appears and is
    // bound only when with_hash is true, so the bindings always match the text.
    std::string sql = "UPDATE " + name(table) + " SET " + name(*column) + "=?1, last_update=?2";
    if (with_hash) sql += ", " + name(tables->hash_column) + "=?5";
    sql += " WHERE " + name(match) + "=?3 AND " + name(owner) + "=?4";
    if (with_hash) return db::run(conn, sql, failure, is_english, *sealed, now, series_id, user_id, hash);
    return db::run(conn, sql, failure, is_english, *sealed, now, series_id, user_id);
  };

  return db::in_transaction(conn, [&]() -> Result<SeriesSyncUploadResponse> {
    // The series table's owner column is always user_id, even for worlds, whose book table uses
    // author_id.
    auto series_changed = update(tables->series_table, tables->series_key, "user_id", tables->series_failed);
    if (!series_changed) return fail(series_changed.error());
    // Zero series rows means no such series element for this user, so the answer is empty and the
    // book rows are left untouched.
    if (*series_changed == 0) return SeriesSyncUploadResponse{};
    // Book rows are matched on the link column equal to the series id, which includes the pushed
    // element itself and every other book element of the user linked to it.
    auto books_changed = update(tables->book_table, tables->link, tables->book_owner, tables->linked_failed);
    if (!books_changed) return fail(books_changed.error());
    return SeriesSyncUploadResponse{true, static_cast<std::uint64_t>(*books_changed)};
  });
}

}  // namespace domains::series_sync::service
