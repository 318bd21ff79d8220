#include "domains/book/repo.hpp"

#include <cstdio>

#include "db/statements.hpp"

namespace domains::book::repo {
namespace {

using error::AppError;
using error::internal_failure;
using error::MessagePair;

constexpr MessagePair information_pair{"Unable to retrieve book information.",
                                       "Impossible de récupérer les informations du livre."};
constexpr MessagePair complete_pair{"Unable to retrieve complete book.", "Impossible de récupérer le livre complet."};
constexpr MessagePair list_pair{"Unable to retrieve book list.", "Impossible de récupérer la liste des livres."};
constexpr MessagePair verify_pair{"Unable to verify book existence.", "Impossible de vérifier l'existence du livre."};
constexpr MessagePair add_pair{"Unable to add book.", "Impossible d'ajouter le livre."};
constexpr MessagePair not_added_pair{"Error adding book.", "Erreur lors de l'ajout du livre."};
constexpr MessagePair sync_insert_pair{"Unable to insert synced book.", "Impossible d'insérer le livre synchronisé."};
constexpr MessagePair update_pair{"Unable to update book information.",
                                  "Impossible de mettre à jour les informations du livre."};
constexpr MessagePair delete_pair{"Unable to delete book.", "Impossible de supprimer le livre."};
constexpr MessagePair fetch_tools_pair{"Unable to fetch tools settings.",
                                       "Impossible de récupérer les paramètres des outils."};
constexpr MessagePair update_tools_pair{"Unable to update tools settings.",
                                        "Impossible de mettre à jour les paramètres des outils."};

// The 13 columns of velk_books in the table's order.
VelkBooksTable read_whole_row(db::RowReader& row) {
  VelkBooksTable book;
  book.book_id = row.text(0);
  book.author_id = row.text(1);
  book.title = row.text(2);
  book.hashed_title = row.text(3);
  book.sub_title = row.optional_text(4);
  book.hashed_sub_title = row.optional_text(5);
  book.summary = row.optional_text(6);
  book.serie_id = row.optional_integer(7);
  book.desired_release_date = row.optional_text(8);
  book.desired_word_count = row.optional_integer(9);
  book.words_count = row.optional_integer(10);
  book.cover_image = row.optional_text(11);
  book.last_update = row.integer(12);
  return book;
}

}  // namespace

Result<BookQuery> fetch_book(db::Connection& conn, const std::string& book_id, const std::string& user_id,
                             bool is_english) {
  auto book = db::query_first(
      conn,
      "SELECT book_id, author_id, title, summary, sub_title, cover_image, desired_release_date, "
      "desired_word_count, words_count, serie_id FROM velk_books WHERE book_id=?1 AND author_id=?2",
      [&](db::Statement& s) { s.bind(1, book_id).bind(2, user_id); },
      [](db::RowReader& row) {
        BookQuery book;
        book.book_id = row.text(0);
        book.author_id = row.text(1);
        book.title = row.text(2);
        book.summary = row.optional_text(3);
        book.sub_title = row.optional_text(4);
        book.cover_image = row.optional_text(5);
        book.desired_release_date = row.optional_text(6);
        book.desired_word_count = row.optional_integer(7);
        book.words_count = row.optional_integer(8);
        book.serie_id = row.optional_integer(9);
        return book;
      },
      information_pair, is_english);
  if (!book) return fail(book.error());
  if (!*book) return fail(AppError::not_found(error::pick(is_english, "Book not found.", "Livre non trouvé.")));
  return std::move(**book);
}

Result<std::vector<VelkBooksTable>> fetch_velk_books_table(db::Connection& conn, const std::string& user_id,
                                                           const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT book_id, author_id, title, hashed_title, sub_title, hashed_sub_title, summary, serie_id, "
      "desired_release_date, desired_word_count, words_count, cover_image, last_update FROM velk_books "
      "WHERE book_id=?1 AND author_id=?2",
      [&](db::Statement& s) { s.bind(1, book_id).bind(2, user_id); }, read_whole_row, information_pair, is_english);
}

Result<std::vector<VelkBooksTable>> fetch_complete_book_by_id(db::Connection& conn, const std::string& book_id,
                                                              bool is_english) {
  return db::query_rows(
      conn, "SELECT * FROM velk_books WHERE book_id = ?1", [&](db::Statement& s) { s.bind(1, book_id); },
      read_whole_row, complete_pair, is_english);
}

Result<std::vector<BookQuery>> fetch_books(db::Connection& conn, const std::string& user_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT book_id, author_id, title, sub_title, summary, serie_id, desired_release_date, "
      "desired_word_count, words_count, cover_image FROM velk_books WHERE author_id = ?1 ORDER BY book_id DESC",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) {
        BookQuery book;
        book.book_id = row.text(0);
        book.author_id = row.text(1);
        book.title = row.text(2);
        book.sub_title = row.optional_text(3);
        book.summary = row.optional_text(4);
        book.serie_id = row.optional_integer(5);
        book.desired_release_date = row.optional_text(6);
        book.desired_word_count = row.optional_integer(7);
        book.words_count = row.optional_integer(8);
        book.cover_image = row.optional_text(9);
        return book;
      },
      list_pair, is_english);
}

bool is_book_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id) {
  auto statement = conn.prepare("SELECT 1 FROM velk_books WHERE author_id = ?1 AND book_id = ?2 LIMIT 1");
  if (!statement) {
    std::fprintf(stderr, "DB Error: %s\n", statement.error().user_message().c_str());
    return false;
  }
  statement->bind(1, user_id).bind(2, book_id);
  auto stepped = statement->step();
  return stepped && *stepped;
}

Result<bool> verify_book_exist(db::Connection& conn, const std::string& hashed_title,
                               const std::string& hashed_sub_title, const std::string& user_id, bool is_english) {
  auto found = db::query_first(
      conn, "SELECT book_id FROM velk_books WHERE hashed_title=?1 AND author_id=?2 AND hashed_sub_title=?3",
      [&](db::Statement& s) { s.bind(1, hashed_title).bind(2, user_id).bind(3, hashed_sub_title); },
      [](db::RowReader&) { return true; }, verify_pair, is_english);
  if (!found) return fail(found.error());
  return found->has_value();
}

Result<std::string> insert_book(db::Connection& conn, const std::string& book_id, const std::string& author_id,
                                const StoredBookFields& fields, std::int64_t serie_id, std::int64_t last_update,
                                bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO velk_books (book_id, author_id, title, hashed_title, sub_title, hashed_sub_title, summary, "
      "serie_id, desired_release_date, desired_word_count, last_update) "
      "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)",
      [&](db::Statement& s) {
        s.bind(1, book_id)
            .bind(2, author_id)
            .bind(3, fields.title)
            .bind(4, fields.hashed_title)
            .bind(5, fields.sub_title)
            .bind(6, fields.hashed_sub_title)
            .bind(7, fields.summary)
            .bind(8, serie_id)
            .bind(9, fields.desired_release_date)
            .bind(10, fields.desired_word_count)
            .bind(11, last_update);
      },
      add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  return book_id;
}

Result<bool> insert_sync_book(db::Connection& conn, const VelkBooksTable& row, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO velk_books (book_id, author_id, title, hashed_title, sub_title, hashed_sub_title, summary, "
      "serie_id, desired_release_date, desired_word_count, words_count, cover_image, last_update) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
      [&](db::Statement& s) {
        s.bind(1, row.book_id)
            .bind(2, row.author_id)
            .bind(3, row.title)
            .bind(4, row.hashed_title)
            .bind(5, row.sub_title)
            .bind(6, row.hashed_sub_title)
            .bind(7, row.summary)
            .bind(8, row.serie_id)
            .bind(9, row.desired_release_date)
            .bind(10, row.desired_word_count)
            .bind(11, row.words_count)
            .bind(12, row.cover_image)
            .bind(13, row.last_update);
      },
      sync_insert_pair, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<bool> update_book_basic_information(db::Connection& conn, const std::string& user_id,
                                           const std::string& book_id, const StoredBookFields& fields,
                                           std::int64_t last_update, bool is_english) {
  auto updated = db::execute(
      conn,
      "UPDATE velk_books SET title=?1, hashed_title=?2, sub_title=?3, hashed_sub_title=?4, summary=?5, "
      "serie_id=?6, desired_release_date=?7, desired_word_count=?8, last_update=?9 "
      "WHERE author_id=?10 AND book_id=?11",
      [&](db::Statement& s) {
        s.bind(1, fields.title)
            .bind(2, fields.hashed_title)
            .bind(3, fields.sub_title)
            .bind(4, fields.hashed_sub_title)
            .bind(5, fields.summary)
            .bind(6, std::int64_t{0})  // the legacy series number is reset by every local edit
            .bind(7, fields.desired_release_date)
            .bind(8, fields.desired_word_count)
            .bind(9, last_update)
            .bind(10, user_id)
            .bind(11, book_id);
      },
      update_pair, is_english);
  if (!updated) return fail(updated.error());
  return *updated > 0;
}

Result<bool> delete_book(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                         bool is_english) {
  auto deleted = db::execute(
      conn, "DELETE FROM velk_books WHERE author_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); }, delete_pair, is_english);
  if (!deleted) return fail(deleted.error());
  return *deleted > 0;
}

std::optional<std::string> fetch_book_series_id(db::Connection& conn, const std::string& book_id) {
  auto statement = conn.prepare("SELECT series_id FROM series_books WHERE book_id = ?1 LIMIT 1");
  if (!statement) {
    std::fprintf(stderr, "DB Error: %s\n", statement.error().user_message().c_str());
    return std::nullopt;
  }
  statement->bind(1, book_id);
  auto stepped = statement->step();
  if (!stepped || !*stepped) return std::nullopt;
  db::RowReader row(*statement);
  auto series_id = row.text(0);
  if (row.failed() || series_id.empty()) return std::nullopt;
  return series_id;
}

Result<std::optional<BookToolsTable>> fetch_book_tools(db::Connection& conn, const std::string& user_id,
                                                       const std::string& book_id, bool is_english) {
  return db::query_first(
      conn,
      "SELECT book_id, user_id, characters_enabled, worlds_enabled, locations_enabled, spells_enabled, "
      "notes_enabled, last_update FROM book_tools WHERE user_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) {
        return BookToolsTable{row.text(0),    row.text(1),    row.integer(2), row.integer(3),
                              row.integer(4), row.integer(5), row.integer(6), row.integer(7)};
      },
      fetch_tools_pair, is_english);
}

Result<std::optional<SyncedBookTools>> fetch_synced_book_tools(db::Connection& conn, const std::string& user_id,
                                                               const std::string& book_id, bool is_english) {
  return db::query_first(
      conn,
      "SELECT last_update, characters_enabled, worlds_enabled, locations_enabled, spells_enabled, notes_enabled "
      "FROM book_tools WHERE user_id = ?1 AND book_id = ?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) {
        return SyncedBookTools{row.integer(0), row.integer(1), row.integer(2),
                               row.integer(3), row.integer(4), row.integer(5)};
      },
      fetch_tools_pair, is_english);
}

Result<bool> update_book_tool_setting(db::Connection& conn, const std::string& user_id,
                                      const std::string& book_id, Tool tool, std::int64_t enabled,
                                      std::int64_t last_update, bool is_english) {
  // The column name comes from the fixed tool table, never from the caller's text.
  const std::string update_sql = "UPDATE book_tools SET " + std::string(switch_column_of(tool)) +
                                 "=?1, last_update=?2 WHERE user_id=?3 AND book_id=?4";
  auto updated = db::execute(
      conn, update_sql, [&](db::Statement& s) { s.bind(1, enabled).bind(2, last_update).bind(3, user_id).bind(4, book_id); },
      update_tools_pair, is_english);
  if (!updated) return fail(updated.error());
  if (*updated > 0) return true;

  auto switch_value = [&](Tool column) { return column == tool ? enabled : std::int64_t{0}; };
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_tools (book_id, user_id, characters_enabled, worlds_enabled, locations_enabled, "
      "spells_enabled, notes_enabled, last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
      [&](db::Statement& s) {
        s.bind(1, book_id)
            .bind(2, user_id)
            .bind(3, switch_value(Tool::characters))
            .bind(4, switch_value(Tool::worlds))
            .bind(5, switch_value(Tool::locations))
            .bind(6, switch_value(Tool::spells))
            .bind(7, switch_value(Tool::notes))
            .bind(8, last_update);
      },
      update_tools_pair, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

bool insert_sync_book_tools(db::Connection& conn, const BookToolsTable& row) {
  auto statement = conn.prepare(
      "INSERT INTO book_tools (book_id, user_id, characters_enabled, worlds_enabled, locations_enabled, "
      "spells_enabled, notes_enabled, last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
      "ON CONFLICT (book_id, user_id) DO UPDATE SET characters_enabled = excluded.characters_enabled, "
      "worlds_enabled = excluded.worlds_enabled, locations_enabled = excluded.locations_enabled, "
      "spells_enabled = excluded.spells_enabled, notes_enabled = excluded.notes_enabled, "
      "last_update = excluded.last_update");
  if (!statement) {
    std::fprintf(stderr, "[BookRepository] DB Error: %s\n", statement.error().user_message().c_str());
    return false;
  }
  statement->bind(1, row.book_id)
      .bind(2, row.user_id)
      .bind(3, row.characters_enabled)
      .bind(4, row.worlds_enabled)
      .bind(5, row.locations_enabled)
      .bind(6, row.spells_enabled)
      .bind(7, row.notes_enabled)
      .bind(8, row.last_update);
  if (auto ran = statement->run(); !ran) {
    std::fprintf(stderr, "[BookRepository] DB Error: %s\n", ran.error().user_message().c_str());
    return false;
  }
  return true;
}

}  // namespace domains::book::repo
