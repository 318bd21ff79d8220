#include "domains/chapter/repo.hpp"

#include <iostream>

#include "db/statements.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::repo {
namespace {

using error::MessagePair;

constexpr MessagePair add_failed{"Unable to add chapter.", "Impossible d'ajouter le chapitre."};
constexpr MessagePair update_failed{"Unable to update chapter.", "Impossible de mettre à jour le chapitre."};
constexpr MessagePair delete_failed{"Unable to delete chapter.", "Impossible de supprimer le chapitre."};
constexpr MessagePair duplication_failed{"Unable to verify name duplication.",
                                         "Impossible de vérifier la duplication du nom."};
constexpr MessagePair chapters_failed{"Unable to retrieve chapters.", "Impossible de récupérer les chapitres."};
constexpr MessagePair last_chapter_failed{"Unable to retrieve last opened chapter.",
                                          "Impossible de récupérer le dernier chapitre ouvert."};
constexpr MessagePair save_last_failed{"Unable to save last chapter.", "Impossible d'enregistrer le dernier chapitre."};
constexpr MessagePair insert_sync_failed{"Unable to insert chapter.", "Impossible d'insérer le chapitre."};
constexpr MessagePair synced_failed{"Unable to retrieve synced chapters.",
                                    "Impossible de récupérer les chapitres synchronisés."};
constexpr MessagePair complete_failed{"Unable to retrieve complete chapter.",
                                      "Impossible de récupérer le chapitre complet."};
constexpr MessagePair no_chapters{"No chapters found.", "Aucun chapitre trouvé."};

constexpr std::string_view chapter_columns =
    "chapter_id, book_id, author_id, title, hashed_title, words_count, chapter_order, last_update";

BookChaptersTable read_chapters_table(db::RowReader& row) {
  return BookChaptersTable{row.text(0), row.text(1),    row.text(2),    row.text(3),
                           row.text(4), row.optional_integer(5), row.integer(6), row.integer(7)};
}

// Whether the statement yields at least one row.
template <typename Bind>
Result<bool> has_row(db::Connection& conn, std::string_view sql, Bind&& bind, const MessagePair& failure,
                     bool is_english) {
  auto row = db::query_first(conn, sql, bind, [](db::RowReader&) { return true; }, failure, is_english);
  if (!row) return fail(row.error());
  return row->has_value();
}

}  // namespace

Result<std::string> insert_chapter(db::Connection& conn, const std::string& chapter_id, const std::string& user_id,
                                   const std::string& book_id, const std::string& encrypted_title,
                                   const std::string& title_hash, std::int64_t words_count, std::int64_t chapter_order,
                                   bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_chapters (chapter_id, author_id, book_id, title, hashed_title, words_count, chapter_order, "
      "last_update) VALUES (?1,?2,?3,?4,?5,?6,?7,?8)",
      [&](db::Statement& s) {
        s.bind(1, chapter_id)
            .bind(2, user_id)
            .bind(3, book_id)
            .bind(4, encrypted_title)
            .bind(5, title_hash)
            .bind(6, words_count)
            .bind(7, chapter_order)
            .bind(8, helpers::timestamp_in_seconds());
      },
      add_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return chapter_id;
}

Result<bool> update_chapter(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                            const std::string& encrypted_title, const std::string& title_hash,
                            std::int64_t chapter_order, std::int64_t last_update, bool is_english) {
  auto changed = db::execute(
      conn,
      "UPDATE book_chapters SET title=?1, hashed_title=?2, chapter_order=?3, last_update=?4 WHERE author_id=?5 AND "
      "chapter_id=?6",
      [&](db::Statement& s) {
        s.bind(1, encrypted_title)
            .bind(2, title_hash)
            .bind(3, chapter_order)
            .bind(4, last_update)
            .bind(5, user_id)
            .bind(6, chapter_id);
      },
      update_failed, is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> delete_chapter(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                            bool is_english) {
  auto changed = db::execute(
      conn, "DELETE FROM book_chapters WHERE author_id=?1 AND chapter_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, chapter_id); }, delete_failed, is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

bool is_chapter_exist(db::Connection& conn, const std::string& user_id, const std::string& chapter_id) {
  auto statement = conn.prepare("SELECT 1 FROM book_chapters WHERE chapter_id=?1 AND author_id=?2");
  if (!statement) {
    std::cerr << "DB Error: " << statement.error().user_message() << "\n";
    return false;
  }
  statement->bind(1, chapter_id).bind(2, user_id);
  auto row = statement->step();
  if (!row) {
    std::cerr << "DB Error: " << row.error().user_message() << "\n";
    return false;
  }
  return *row;
}

Result<bool> check_name_duplication(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                    const std::string& title_hash, bool is_english) {
  return has_row(
      conn, "SELECT chapter_id FROM book_chapters WHERE author_id=?1 AND book_id=?2 AND hashed_title=?3",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id).bind(3, title_hash); }, duplication_failed,
      is_english);
}

Result<std::vector<ChapterQueryResult>> fetch_all_chapter_from_a_book(db::Connection& conn,
                                                                       const std::string& user_id,
                                                                       const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT chapter_id, title, chapter_order FROM book_chapters WHERE book_id=?1 AND author_id=?2 ORDER BY "
      "chapter_order",
      [&](db::Statement& s) { s.bind(1, book_id).bind(2, user_id); },
      [](db::RowReader& row) { return ChapterQueryResult{row.text(0), row.text(1), row.integer(2)}; },
      chapters_failed, is_english);
}

Result<std::optional<LastChapterResult>> fetch_last_chapter(db::Connection& conn, const std::string& user_id,
                                                            const std::string& book_id, bool is_english) {
  return db::query_first(
      conn, "SELECT chapter_id as chapter_id,version FROM user_last_chapter WHERE user_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) { return LastChapterResult{row.text(0), row.integer(1)}; }, last_chapter_failed,
      is_english);
}

Result<bool> update_last_chapter_record(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                        const std::string& chapter_id, std::int64_t version, bool is_english) {
  auto updated = db::execute(
      conn, "UPDATE user_last_chapter SET chapter_id=?1, version=?2 WHERE user_id=?3 AND book_id=?4",
      [&](db::Statement& s) { s.bind(1, chapter_id).bind(2, version).bind(3, user_id).bind(4, book_id); },
      save_last_failed, is_english);
  if (!updated) return fail(updated.error());
  if (*updated > 0) return true;

  auto inserted = db::execute(
      conn, "INSERT INTO user_last_chapter (user_id, book_id, chapter_id, version) VALUES (?1,?2,?3,?4)",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id).bind(3, chapter_id).bind(4, version); },
      save_last_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<bool> insert_sync_chapter(db::Connection& conn, const std::string& chapter_id, const std::string& book_id,
                                 const std::string& author_id, const std::string& encrypted_title,
                                 const std::optional<std::string>& title_hash,
                                 std::optional<std::int64_t> words_count, std::optional<std::int64_t> chapter_order,
                                 std::int64_t last_update, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_chapters (chapter_id, book_id, author_id, title, hashed_title, words_count, chapter_order, "
      "last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
      [&](db::Statement& s) {
        s.bind(1, chapter_id)
            .bind(2, book_id)
            .bind(3, author_id)
            .bind(4, encrypted_title)
            .bind(5, title_hash)
            .bind(6, words_count)
            .bind(7, chapter_order)
            .bind(8, last_update);
      },
      insert_sync_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<std::vector<SyncedChapterResult>> fetch_synced_chapters(db::Connection& conn, const std::string& user_id,
                                                                bool is_english) {
  return db::query_rows(
      conn, "SELECT chapter_id, book_id, title, last_update FROM book_chapters WHERE author_id = ?1",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) {
        return SyncedChapterResult{row.text(0), row.text(1), row.text(2), row.integer(3)};
      },
      synced_failed, is_english);
}

Result<std::vector<BookChaptersTable>> fetch_complete_chapter_by_id(db::Connection& conn,
                                                                     const std::string& chapter_id, bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(chapter_columns) + " FROM book_chapters WHERE chapter_id = ?1",
      [&](db::Statement& s) { s.bind(1, chapter_id); }, read_chapters_table, complete_failed, is_english);
}

Result<std::vector<ChapterBookResult>> fetch_complete_book_chapters(db::Connection& conn, const std::string& book_id,
                                                                     bool is_english) {
  auto rows = db::query_rows(
      conn,
      "SELECT title, chapter_order, content.content FROM book_chapters AS chapter LEFT JOIN book_chapter_content AS "
      "content ON chapter.chapter_id = content.chapter_id AND content.version = (SELECT MAX(version) FROM "
      "book_chapter_content WHERE chapter_id = chapter.chapter_id AND version > 1) WHERE chapter.book_id = ?1 ORDER "
      "BY chapter.chapter_order",
      [&](db::Statement& s) { s.bind(1, book_id); },
      [](db::RowReader& row) { return ChapterBookResult{row.text(0), row.integer(1), row.optional_text(2)}; },
      chapters_failed, is_english);
  if (!rows) return fail(rows.error());
  if (rows->empty()) {
    return fail(error::AppError::not_found(error::pick(is_english, no_chapters.english, no_chapters.french)));
  }
  return rows;
}

Result<std::vector<BookChaptersTable>> fetch_book_chapters_table(db::Connection& conn, const std::string& user_id,
                                                                  const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(chapter_columns) + " FROM book_chapters WHERE author_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); }, read_chapters_table, chapters_failed,
      is_english);
}

}  // namespace domains::chapter::repo
