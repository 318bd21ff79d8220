/*
 * Reads and writes the velk_users row through prepared statements. A failed prepare, step or run
 * becomes an Internal error with an English or French text picked by `is_english`, and a missing
 * row becomes NotFound. Names and e-mails arrive already encrypted; their hashes go into the
 * origin_ columns.
 */
#include "domains/user/repo.hpp"

namespace domains::user::repo {
namespace {

using error::AppError;
using error::pick;

// SQLITE_INTEGER, without pulling the SQLite header into a repository.
constexpr int integer_storage_class = 1;

}  // namespace

// Insert first. If that writes no row, the existing row gets the new encrypted texts and hashes
// instead.
Result<std::string> insert_user(db::Connection& connection, const std::string& user_id,
                                const std::string& encrypted_username, const std::string& username_hash,
                                const std::string& encrypted_email, const std::string& email_hash, bool is_english) {
  const auto insert_failed = [&] {
    return AppError::internal(pick(is_english, "Unable to register user.", "Impossible d'enregistrer l'utilisateur."));
  };
  // OR IGNORE makes a row that breaks a constraint, such as an existing user id, a silent no-op
  // rather than an error.
  auto insert = connection.prepare(
      "INSERT OR IGNORE INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES "
      "(?1,?2,?3,?4,?5)");
  if (!insert) return fail(insert_failed());
  // The bind order puts the e-mail hash in origin_email (?4) and the username hash in
  // origin_username (?5).
  insert->bind(1, user_id).bind(2, encrypted_username).bind(3, encrypted_email).bind(4, email_hash).bind(5, username_hash);
  if (!insert->run()) return fail(insert_failed());
  // changes() counts the rows the last statement wrote; above 0 means a new row went in.
  if (connection.changes() > 0) return user_id;

  const auto update_failed = [&] {
    return AppError::internal(
        pick(is_english, "Unable to update user.", "Impossible de mettre à jour l'utilisateur."));
  };
  // Reached when the insert was ignored; the author columns and user_group are left as they were.
  auto update = connection.prepare(
      "UPDATE velk_users SET username = ?1, email = ?2, origin_email = ?3, origin_username = ?4 WHERE user_id = ?5");
  if (!update) return fail(update_failed());
  update->bind(1, encrypted_username).bind(2, encrypted_email).bind(3, email_hash).bind(4, username_hash).bind(5, user_id);
  if (!update->run()) return fail(update_failed());
  return user_id;
}

Result<UserInfosQueryResponse> fetch_user_infos(db::Connection& connection, const std::string& user_id,
                                                bool is_english) {
  const auto read_failed = [&] {
    return AppError::internal(pick(is_english, "Unable to retrieve user information.",
                                   "Impossible de récupérer les informations utilisateur."));
  };
  auto statement = connection.prepare("SELECT username, email, author_name, user_group FROM velk_users WHERE user_id = ?1");
  if (!statement) return fail(read_failed());
  statement->bind(1, user_id);
  // step answers an error, false for no row, or true for a row.
  auto row = statement->step();
  if (!row) return fail(read_failed());
  if (!*row) return fail(AppError::not_found(pick(is_english, "User not found.", "Utilisateur non trouvé.")));
  // user_group must be stored as an integer; NULL or text gives the read-failure error rather than
  // a converted value.
  if (statement->column_type(3) != integer_storage_class) return fail(read_failed());
  // A NULL author_name becomes an absent value.
  return UserInfosQueryResponse{statement->text(0), statement->text(1), statement->optional_text(2),
                                statement->integer(3)};
}

// Only the row with this id and this e-mail hash changes. E-mail "a@x" stored and "b@x" sent: no
// hash matches, nothing is written, and false comes back.
Result<bool> update_user_infos(db::Connection& connection, const std::string& user_id,
                               const std::string& encrypted_username, const std::string& username_hash,
                               const std::string& encrypted_email, const std::string& email_hash,
                               const std::string& author_name_hash, const std::string& encrypted_author_name,
                               bool is_english) {
  const auto update_failed = [&] {
    return AppError::internal(pick(is_english, "Unable to update user information.",
                                   "Impossible de mettre à jour les informations utilisateur."));
  };
  auto statement = connection.prepare(
      "UPDATE velk_users SET username = ?1, email = ?2, origin_username = ?3, origin_author_name = ?4, "
      "author_name = ?5 WHERE user_id = ?6 AND origin_email = ?7");
  if (!statement) return fail(update_failed());
  statement->bind(1, encrypted_username)
      .bind(2, encrypted_email)
      .bind(3, username_hash)
      .bind(4, author_name_hash)
      .bind(5, encrypted_author_name)
      .bind(6, user_id)
      .bind(7, email_hash);
  if (!statement->run()) return fail(update_failed());
  // False when no row matched the id and e-mail hash.
  return connection.changes() > 0;
}

Result<UserAccountQuery> fetch_account_information(db::Connection& connection, const std::string& user_id,
                                                   bool is_english) {
  const auto read_failed = [&] {
    return AppError::internal(pick(is_english, "Unable to retrieve account information.",
                                   "Impossible de récupérer les informations du compte."));
  };
  auto statement = connection.prepare("SELECT username, author_name, email FROM velk_users WHERE user_id = ?1");
  if (!statement) return fail(read_failed());
  statement->bind(1, user_id);
  auto row = statement->step();
  if (!row) return fail(read_failed());
  if (!*row) return fail(AppError::not_found(pick(is_english, "Account not found.", "Compte non trouvé.")));
  // The column order (username, author_name, email) matches the struct's field order.
  return UserAccountQuery{statement->text(0), statement->optional_text(1), statement->text(2)};
}

}  // namespace domains::user::repo
