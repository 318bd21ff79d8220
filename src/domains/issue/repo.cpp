/*
 * Runs each SQL statement on book_issues through the db helpers, with positional parameters and a
 * message pair for the failure text. Writes report whether a row changed; reads return rows mapped
 * onto the header's column records. insert_new_issue is the one operation with two statements, a
 * lookup of the name hash in the user's book and then the insert; the add command wraps both in a
 * transaction so they stay one unit.
 */
#include "domains/issue/repo.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace domains::issue::repo {
namespace {

using error::MessagePair;

// Each pair holds the English and then the French text; error::pick chooses one by is_english.
constexpr MessagePair exist_failed{"Unable to check issue existence.",
                                   "Impossible de vérifier l'existence du problème."};
constexpr MessagePair delete_failed{"Unable to delete issue.", "Impossible de supprimer la problématique."};
constexpr MessagePair update_failed{"Unable to update issue.", "Impossible de mettre à jour la problématique."};
// Raised as a validation error directly rather than passed to a db helper.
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

}  // namespace

Result<bool> issue_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                         const std::string& issue_id, bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM book_issues WHERE issue_id=?1 AND author_id=?2 AND book_id=?3",
                        exist_failed, is_english, issue_id, user_id, book_id);
}

Result<std::optional<std::string>> fetch_issue_book_id(db::Connection& conn, const std::string& user_id,
                                                       const std::string& issue_id, bool is_english) {
  // select_value gives none when the user has no row with that id; remove_issue turns that into
  // false before any tombstone is written. A failure here carries the delete message.
  return db::select_value<std::string>(conn, "SELECT book_id FROM book_issues WHERE author_id=?1 AND issue_id=?2",
                                       delete_failed, is_english, user_id, issue_id);
}

Result<bool> delete_issue(db::Connection& conn, const std::string& user_id, const std::string& issue_id,
                          bool is_english) {
  // Scoped by author and id only, so the issue's book is not checked; the count of changed rows
  // decides the result.
  auto changed = db::run(conn, "DELETE FROM book_issues WHERE author_id=?1 AND issue_id=?2", delete_failed,
                         is_english, user_id, issue_id);
  if (!changed) return fail(changed.error());
  // False when the user had no row with that id, for example on a second removal.
  return *changed > 0;
}

Result<bool> update_issue(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                          const std::string& issue_id, const std::string& encrypted_name, const std::string& name_hash,
                          std::int64_t last_update, bool is_english) {
  // ?1 to ?3 are the new values and ?4 to ?6 select the row; a row of another book or user changes
  // nothing and gives false.
  auto changed = db::run(conn,
                         "UPDATE book_issues SET name = ?1, hashed_issue_name = ?2, last_update = ?3 WHERE issue_id "
                         "= ?4 AND author_id = ?5 AND book_id = ?6",
                         update_failed, is_english, encrypted_name, name_hash, last_update, issue_id, user_id,
                         book_id);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<std::string> insert_new_issue(db::Connection& conn, const std::string& issue_id, const std::string& user_id,
                                     const std::string& book_id, const std::string& encrypted_name,
                                     const std::string& name_hash, std::int64_t last_update, bool is_english) {
  // select_any answers whether any row matched. The hash finds a duplicate without decrypting
  // names, and only within the same user and book, so another book may reuse the name.
  auto taken = db::select_any(conn,
                              "SELECT issue_id FROM book_issues WHERE hashed_issue_name=?1 AND book_id=?2 AND "
                              "author_id=?3",
                              verify_failed, is_english, name_hash, book_id, user_id);
  if (!taken) return fail(taken.error());
  // A taken name is refused before the insert, so nothing is written.
  if (*taken) return fail(error::AppError::validation(error::pick(is_english, duplicate.english, duplicate.french)));

  auto inserted = db::run(conn,
                          "INSERT INTO book_issues (issue_id, author_id, book_id, name, hashed_issue_name, "
                          "last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                          add_failed, is_english, issue_id, user_id, book_id, encrypted_name, name_hash, last_update);
  if (!inserted) return fail(inserted.error());
  // An insert that reports zero changed rows is an internal failure, not a success.
  if (*inserted == 0) return error::internal_failure(add_no_row, is_english);
  // Answers the id it was given, supplied or generated by the caller.
  return issue_id;
}

Result<std::vector<BookIssuesTable>> fetch_book_issues(db::Connection& conn, const std::string& user_id,
                                                       const std::string& book_id, bool is_english) {
  // Whole rows of the user's book with the name still encrypted; the exchange gather reads the
  // issues through this.
  return db::select_rows<BookIssuesTable>(conn, db::select_from<BookIssuesTable>(" WHERE author_id=?1 AND book_id=?2"),
                                          list_failed, is_english, user_id, book_id);
}

Result<bool> insert_sync_issue(db::Connection& conn, const BookIssuesTable& row, bool is_english) {
  // Used by the exchange store; true when a row was written.
  auto inserted = db::insert_row(conn, row, insert_sync_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<std::vector<SyncedIssueResult>> fetch_synced_issues(db::Connection& conn, const std::string& user_id,
                                                           bool is_english) {
  // Every issue of the user across all books, without the hash or author.
  return db::select_rows<SyncedIssueResult>(conn, db::select_from<SyncedIssueResult>(" WHERE author_id = ?1"),
                                            synced_failed, is_english, user_id);
}

Result<std::vector<IssueQuery>> fetch_issues_from_book(db::Connection& conn, const std::string& user_id,
                                                       const std::string& book_id, bool is_english) {
  // Only the id and the encrypted name, for the decrypted list in the service.
  return db::select_rows<IssueQuery>(conn, db::select_from<IssueQuery>(" WHERE author_id=?1 AND book_id=?2"),
                                     list_failed, is_english, user_id, book_id);
}

Result<std::vector<BookIssuesTable>> fetch_complete_issue_by_id(db::Connection& conn, const std::string& issue_id,
                                                                bool is_english) {
  // Matches the id alone, with no author condition.
  return db::select_rows<BookIssuesTable>(conn, db::select_from<BookIssuesTable>(" WHERE issue_id = ?1"),
                                          complete_failed, is_english, issue_id);
}

}  // namespace domains::issue::repo
