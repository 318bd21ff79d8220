#include "domains/issue/repo.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace domains::issue::repo {
namespace {

using error::MessagePair;

constexpr MessagePair exist_failed{"Unable to check issue existence.",
                                   "Impossible de vérifier l'existence du problème."};
constexpr MessagePair delete_failed{"Unable to delete issue.", "Impossible de supprimer la problématique."};
constexpr MessagePair update_failed{"Unable to update issue.", "Impossible de mettre à jour la problématique."};
constexpr MessagePair duplicate{"This issue already exists.", "La problématique existe déjà."};
constexpr MessagePair verify_failed{"Unable to verify issue existence.",
                                    "Impossible de vérifier l'existence de la problématique."};
constexpr MessagePair add_failed{"Unable to add issue.", "Impossible d'ajouter la problématique."};
constexpr MessagePair add_no_row{"Error adding issue.", "Erreur pendant l'ajout de la problématique."};
constexpr MessagePair list_failed{"Unable to retrieve issues.", "Impossible de récupérer les problématiques."};
constexpr MessagePair insert_sync_failed{"Unable to insert issue.", "Impossible d'insérer la problématique."};
constexpr MessagePair synced_failed{"Unable to retrieve synced issues.",
                                    "Impossible de récupérer les problématiques synchronisées."};
constexpr MessagePair complete_failed{"Unable to retrieve complete issue.",
                                      "Impossible de récupérer le problème complet."};

constexpr std::string_view row_columns = "issue_id, author_id, book_id, name, hashed_issue_name, last_update";

BookIssuesTable read_row(db::RowReader& row) {
  return {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.integer(5)};
}

}  // namespace

Result<bool> issue_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                         const std::string& issue_id, bool is_english) {
  auto row = db::query_first(
      conn, "SELECT 1 FROM book_issues WHERE issue_id=?1 AND author_id=?2 AND book_id=?3",
      [&](db::Statement& s) { s.bind(1, issue_id).bind(2, user_id).bind(3, book_id); },
      [](db::RowReader&) { return true; }, exist_failed, is_english);
  if (!row) return fail(row.error());
  return row->has_value();
}

Result<std::optional<std::string>> fetch_issue_book_id(db::Connection& conn, const std::string& user_id,
                                                       const std::string& issue_id, bool is_english) {
  return db::query_first(
      conn, "SELECT book_id FROM book_issues WHERE author_id=?1 AND issue_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, issue_id); },
      [](db::RowReader& row) { return row.text(0); }, delete_failed, is_english);
}

Result<bool> delete_issue(db::Connection& conn, const std::string& user_id, const std::string& issue_id,
                          bool is_english) {
  auto changed = db::execute(
      conn, "DELETE FROM book_issues WHERE author_id=?1 AND issue_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, issue_id); }, delete_failed, is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> update_issue(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                          const std::string& issue_id, const std::string& encrypted_name, const std::string& name_hash,
                          std::int64_t last_update, bool is_english) {
  auto changed = db::execute(
      conn,
      "UPDATE book_issues SET name = ?1, hashed_issue_name = ?2, last_update = ?3 WHERE issue_id = ?4 AND author_id "
      "= ?5 AND book_id = ?6",
      [&](db::Statement& s) {
        s.bind(1, encrypted_name).bind(2, name_hash).bind(3, last_update).bind(4, issue_id).bind(5, user_id).bind(
            6, book_id);
      },
      update_failed, is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<std::string> insert_new_issue(db::Connection& conn, const std::string& issue_id, const std::string& user_id,
                                     const std::string& book_id, const std::string& encrypted_name,
                                     const std::string& name_hash, std::int64_t last_update, bool is_english) {
  auto existing = db::query_first(
      conn, "SELECT issue_id FROM book_issues WHERE hashed_issue_name=?1 AND book_id=?2 AND author_id=?3",
      [&](db::Statement& s) { s.bind(1, name_hash).bind(2, book_id).bind(3, user_id); },
      [](db::RowReader& row) { return row.text(0); }, verify_failed, is_english);
  if (!existing) return fail(existing.error());
  if (*existing) return fail(error::AppError::validation(error::pick(is_english, duplicate.english, duplicate.french)));

  auto inserted = db::execute(
      conn,
      "INSERT INTO book_issues (issue_id, author_id, book_id, name, hashed_issue_name, last_update) VALUES (?1, ?2, "
      "?3, ?4, ?5, ?6)",
      [&](db::Statement& s) {
        s.bind(1, issue_id).bind(2, user_id).bind(3, book_id).bind(4, encrypted_name).bind(5, name_hash).bind(
            6, last_update);
      },
      add_failed, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return error::internal_failure(add_no_row, is_english);
  return issue_id;
}

Result<std::vector<BookIssuesTable>> fetch_book_issues(db::Connection& conn, const std::string& user_id,
                                                       const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(row_columns) + " FROM book_issues WHERE author_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); }, read_row, list_failed, is_english);
}

Result<bool> insert_sync_issue(db::Connection& conn, const BookIssuesTable& row, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_issues (issue_id, author_id, book_id, name, hashed_issue_name, last_update) VALUES (?1, ?2, "
      "?3, ?4, ?5, ?6)",
      [&](db::Statement& s) {
        s.bind(1, row.issue_id)
            .bind(2, row.author_id)
            .bind(3, row.book_id)
            .bind(4, row.name)
            .bind(5, row.hashed_issue_name)
            .bind(6, row.last_update);
      },
      insert_sync_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<std::vector<SyncedIssueResult>> fetch_synced_issues(db::Connection& conn, const std::string& user_id,
                                                           bool is_english) {
  return db::query_rows(
      conn, "SELECT issue_id, book_id, name, last_update FROM book_issues WHERE author_id = ?1",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) { return SyncedIssueResult{row.text(0), row.text(1), row.text(2), row.integer(3)}; },
      synced_failed, is_english);
}

Result<std::vector<IssueQuery>> fetch_issues_from_book(db::Connection& conn, const std::string& user_id,
                                                       const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn, "SELECT issue_id, name FROM book_issues WHERE author_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) { return IssueQuery{row.text(0), row.text(1)}; }, list_failed, is_english);
}

Result<std::vector<BookIssuesTable>> fetch_complete_issue_by_id(db::Connection& conn, const std::string& issue_id,
                                                                bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(row_columns) + " FROM book_issues WHERE issue_id = ?1",
      [&](db::Statement& s) { s.bind(1, issue_id); }, read_row, complete_failed, is_english);
}

}  // namespace domains::issue::repo
