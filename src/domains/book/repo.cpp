/*
 * Reads and writes velk_books and book_tools rows. Most queries filter by the author or user
 * together with the book. Most functions return a Result whose message pair is chosen by
 * is_english. is_book_exist, fetch_book_series_id and insert_sync_book_tools report nothing and
 * turn failures into false or nullopt. update_book_tool_setting changes one switch column and
 * builds a full row for a book that has none.
 */
#include "domains/book/repo.hpp"

#include "db/statement_outcomes.hpp"
#include "db/statements.hpp"

namespace domains::book::repo {
namespace {

using error::MessagePair;
using db::unreported;

// Shared by fetch_book and fetch_velk_books_table, so a failure in either reports the same
// message.
constexpr MessagePair information_pair{"Unable to retrieve book information.",
                                       "Impossible de récupérer les informations du livre."};
constexpr MessagePair fetch_tools_pair{"Unable to fetch tools settings.",
                                       "Impossible de récupérer les paramètres des outils."};
constexpr MessagePair update_tools_pair{"Unable to update tools settings.",
                                        "Impossible de mettre à jour les paramètres des outils."};

}  // namespace

Result<BookQuery> fetch_book(db::Connection& conn, const std::string& book_id, const std::string& user_id,
                             bool is_english) {
  // A query error keeps its own message. No matching row, whether the book is missing or belongs
  // to another author, becomes the "Book not found." error.
  return db::found(db::select_first<BookQuery>(conn, db::select_from<BookQuery>(" WHERE book_id=?1 AND author_id=?2"),
                                               information_pair, is_english, book_id, user_id),
                   {"Book not found.", "Livre non trouvé."}, is_english);
}

Result<std::vector<VelkBooksTable>> fetch_velk_books_table(db::Connection& conn, const std::string& user_id,
                                                           const std::string& book_id, bool is_english) {
  // Filtered by author as well as book, so another author's book gives an empty list.
  return db::select_rows<VelkBooksTable>(conn, db::select_from<VelkBooksTable>(" WHERE book_id=?1 AND author_id=?2"),
                                         information_pair, is_english, book_id, user_id);
}

Result<std::vector<VelkBooksTable>> fetch_complete_book_by_id(db::Connection& conn, const std::string& book_id,
                                                              bool is_english) {
  // This query filters by book id alone, with no author check.
  return db::select_rows<VelkBooksTable>(
      conn, db::select_from<VelkBooksTable>(" WHERE book_id = ?1"),
      {"Unable to retrieve complete book.", "Impossible de récupérer le livre complet."}, is_english, book_id);
}

Result<std::vector<BookQuery>> fetch_books(db::Connection& conn, const std::string& user_id, bool is_english) {
  // Sorted by book_id in descending text order.
  return db::select_rows<BookQuery>(conn, db::select_from<BookQuery>(" WHERE author_id = ?1 ORDER BY book_id DESC"),
                                    {"Unable to retrieve book list.", "Impossible de récupérer la liste des livres."},
                                    is_english, user_id);
}

bool is_book_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id) {
  // A query error is unreported and folded into false, the same answer as "no such book".
  return db::select_any(conn, "SELECT 1 FROM velk_books WHERE author_id = ?1 AND book_id = ?2 LIMIT 1", unreported,
                        false, user_id, book_id)
      .value_or(false);
}

Result<bool> verify_book_exist(db::Connection& conn, const std::string& hashed_title,
                               const std::string& hashed_sub_title, const std::string& user_id, bool is_english) {
  // Looks for a book of this author with the same title hash and subtitle hash.
  return db::select_any(conn,
                        "SELECT book_id FROM velk_books WHERE hashed_title=?1 AND author_id=?2 AND hashed_sub_title=?3",
                        {"Unable to verify book existence.", "Impossible de vérifier l'existence du livre."},
                        is_english, hashed_title, user_id, hashed_sub_title);
}

Result<std::string> insert_book(db::Connection& conn, const std::string& book_id, const std::string& author_id,
                                const StoredBookFields& fields, std::int64_t serie_id, std::int64_t last_update,
                                bool is_english) {
  // On success the answer is the book_id the caller passed in.
  return db::inserted_id(
      db::run(conn,
              "INSERT INTO velk_books (book_id, author_id, title, hashed_title, sub_title, hashed_sub_title, "
              "summary, serie_id, desired_release_date, desired_word_count, last_update) "
              "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)",
              {"Unable to add book.", "Impossible d'ajouter le livre."}, is_english, book_id, author_id, fields.title,
              fields.hashed_title, fields.sub_title, fields.hashed_sub_title, fields.summary, serie_id,
              fields.desired_release_date, fields.desired_word_count, last_update),
      book_id, {"Error adding book.", "Erreur lors de l'ajout du livre."}, is_english);
}

Result<bool> insert_sync_book(db::Connection& conn, const VelkBooksTable& row, bool is_english) {
  // Writes the received row with all its columns, including its own last_update.
  return db::changed_rows(db::insert_row(
      conn, row, {"Unable to insert synced book.", "Impossible d'insérer le livre synchronisé."}, is_english));
}

Result<bool> update_book_basic_information(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                           const StoredBookFields& fields, std::int64_t last_update, bool is_english) {
  constexpr std::int64_t reset_serie_id = 0;  // the legacy series number is reset by every local edit
  // The WHERE clause needs both the author and the book, so another author's book changes nothing
  // and the answer is false.
  return db::changed_rows(
      db::run(conn,
              "UPDATE velk_books SET title=?1, hashed_title=?2, sub_title=?3, hashed_sub_title=?4, "
              "summary=?5, serie_id=?6, desired_release_date=?7, desired_word_count=?8, last_update=?9 "
              "WHERE author_id=?10 AND book_id=?11",
              {"Unable to update book information.", "Impossible de mettre à jour les informations du livre."},
              is_english, fields.title, fields.hashed_title, fields.sub_title, fields.hashed_sub_title, fields.summary,
              reset_serie_id, fields.desired_release_date, fields.desired_word_count, last_update, user_id, book_id));
}

Result<bool> delete_book(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                         bool is_english) {
  // Only the velk_books row is deleted here.
  return db::changed_rows(db::run(conn, "DELETE FROM velk_books WHERE author_id=?1 AND book_id=?2",
                                  {"Unable to delete book.", "Impossible de supprimer le livre."}, is_english, user_id,
                                  book_id));
}

std::optional<std::string> fetch_book_series_id(db::Connection& conn, const std::string& book_id) {
  // A failed query and a missing row both give nullopt.
  auto series_id = db::select_value<std::string>(conn, "SELECT series_id FROM series_books WHERE book_id = ?1 LIMIT 1",
                                                 unreported, false, book_id)
                       .value_or(std::nullopt);
  // A stored empty series id counts as none.
  if (series_id && series_id->empty()) return std::nullopt;
  return series_id;
}

Result<std::optional<BookToolsTable>> fetch_book_tools(db::Connection& conn, const std::string& user_id,
                                                       const std::string& book_id, bool is_english) {
  // A book without a switches row gives nullopt, not an error.
  return db::select_first<BookToolsTable>(conn, db::select_from<BookToolsTable>(" WHERE user_id=?1 AND book_id=?2"),
                                          fetch_tools_pair, is_english, user_id, book_id);
}

Result<std::optional<SyncedBookTools>> fetch_synced_book_tools(db::Connection& conn, const std::string& user_id,
                                                               const std::string& book_id, bool is_english) {
  return db::select_first<SyncedBookTools>(conn,
                                           db::select_from<SyncedBookTools>(" WHERE user_id = ?1 AND book_id = ?2"),
                                           fetch_tools_pair, is_english, user_id, book_id);
}

Result<bool> update_book_tool_setting(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                      Tool tool, std::int64_t enabled, std::int64_t last_update, bool is_english) {
  // The column name comes from the fixed tool table, never from the caller's text.
  const std::string update_sql = "UPDATE book_tools SET " + std::string(switch_column_of(tool)) +
                                 "=?1, last_update=?2 WHERE user_id=?3 AND book_id=?4";
  // Only the named tool takes the given value in a new row. For example, enabling spells for a
  // book with no row inserts characters 0, worlds 0, locations 0, spells 1 and notes 0.
  auto switch_value = [&](Tool column) { return column == tool ? enabled : std::int64_t{0}; };
  // When the update matches a row, only that switch and last_update change. The lambda builds the
  // full row used to insert switches for a book that has none.
  return db::updated_or_inserted(
      db::run(conn, update_sql, update_tools_pair, is_english, enabled, last_update, user_id, book_id), [&] {
        const BookToolsTable row{book_id,
                                 user_id,
                                 switch_value(Tool::characters),
                                 switch_value(Tool::worlds),
                                 switch_value(Tool::locations),
                                 switch_value(Tool::spells),
                                 switch_value(Tool::notes),
                                 last_update};
        return db::insert_row(conn, row, update_tools_pair, is_english);
      });
}

bool insert_sync_book_tools(db::Connection& conn, const BookToolsTable& row) {
  // On a clash of book and user, the five switches and last_update are replaced by the received
  // values.
  auto statement = conn.prepare(db::insert_into<BookToolsTable>(
      " ON CONFLICT (book_id, user_id) DO UPDATE SET characters_enabled = excluded.characters_enabled, "
      "worlds_enabled = excluded.worlds_enabled, locations_enabled = excluded.locations_enabled, "
      "spells_enabled = excluded.spells_enabled, notes_enabled = excluded.notes_enabled, "
      "last_update = excluded.last_update"));
  // Failures are printed with the repository prefix and returned as false, with no message pair.
  if (!statement) {
    db::print_db_error(statement.error(), "[BookRepository] ");
    return false;
  }
  // Every column of the row is bound, user_id included, so the caller must set it before calling.
  db::bind_row(*statement, row);
  if (auto ran = statement->run(); !ran) {
    db::print_db_error(ran.error(), "[BookRepository] ");
    return false;
  }
  return true;
}

}  // namespace domains::book::repo
