/*
 * Runs the SQL for book_chapters and user_last_chapter, binding each value to a numbered ?n
 * placeholder and passing an English/French message pair for failures. The db helpers turn
 * outcomes into answers: changed_rows reports whether a statement changed a row, select_any
 * whether any row came back, and select_rows and select_first read records. Reads of whole or
 * partial rows pass a record type to select_from and append only the WHERE and ORDER clause. Every
 * author-scoped statement filters on the author column as well as the id, so another user's id
 * matches nothing.
 */
#include "domains/chapter/repo.hpp"

#include "db/statement_outcomes.hpp"
#include "db/statements.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::repo {
namespace {

using error::MessagePair;
using db::unreported;

// Shared by the chapter-list reads, so their failures report the same text.
constexpr MessagePair chapters_failed{"Unable to retrieve chapters.", "Impossible de récupérer les chapitres."};
// Used by both the update and the insert of the last-chapter upsert, so either step fails with the
// same message.
constexpr MessagePair save_last_failed{"Unable to save last chapter.", "Impossible d'enregistrer le dernier chapitre."};

}  // namespace

Result<std::string> insert_chapter(db::Connection& conn, const std::string& chapter_id, const std::string& user_id,
                                   const std::string& book_id, const std::string& encrypted_title,
                                   const std::string& title_hash, std::int64_t words_count, std::int64_t chapter_order,
                                   bool is_english) {
  // Values follow BookChaptersTable's declared field order (chapter, book, author, title, hash,
  // words, order, update); book_id and user_id are both strings, so swapping them would still
  // compile.
  const BookChaptersTable row{chapter_id, book_id,     user_id,       encrypted_title,
                              title_hash, words_count, chapter_order, helpers::timestamp_in_seconds()};
  auto inserted =
      db::insert_row(conn, row, {"Unable to add chapter.", "Impossible d'ajouter le chapitre."}, is_english);
  if (!inserted) return fail(inserted.error());
  // Answers the id it was given, not one read back from the store.
  return chapter_id;
}

Result<bool> update_chapter(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                            const std::string& encrypted_title, const std::string& title_hash,
                            std::int64_t chapter_order, std::int64_t last_update, bool is_english) {
  // last_update comes from the caller rather than the clock; an id owned by another author changes
  // no row and answers false.
  return db::changed_rows(
      db::run(conn,
              "UPDATE book_chapters SET title=?1, hashed_title=?2, chapter_order=?3, last_update=?4 "
              "WHERE author_id=?5 AND chapter_id=?6",
              {"Unable to update chapter.", "Impossible de mettre à jour le chapitre."}, is_english, encrypted_title,
              title_hash, chapter_order, last_update, user_id, chapter_id));
}

Result<bool> delete_chapter(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                            bool is_english) {
  return db::changed_rows(db::run(conn, "DELETE FROM book_chapters WHERE author_id=?1 AND chapter_id=?2",
                                  {"Unable to delete chapter.", "Impossible de supprimer le chapitre."}, is_english,
                                  user_id, chapter_id));
}

bool is_chapter_exist(db::Connection& conn, const std::string& user_id, const std::string& chapter_id) {
  // The failure pair is unreported and the language flag fixed to false, and value_or(false) folds
  // a failed query into the same answer as a missing chapter.
  return db::select_any(conn, "SELECT 1 FROM book_chapters WHERE chapter_id=?1 AND author_id=?2", unreported, false,
                        chapter_id, user_id)
      .value_or(false);
}

Result<bool> check_name_duplication(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                    const std::string& title_hash, bool is_english) {
  // Matches on hashed_title within one author and book, so the same title in another book is
  // allowed; true when any chapter of that book already has the hash.
  return db::select_any(conn,
                        "SELECT chapter_id FROM book_chapters WHERE author_id=?1 AND book_id=?2 AND hashed_title=?3",
                        {"Unable to verify name duplication.", "Impossible de vérifier la duplication du nom."},
                        is_english, user_id, book_id, title_hash);
}

Result<std::vector<ChapterQueryResult>> fetch_all_chapter_from_a_book(db::Connection& conn, const std::string& user_id,
                                                                      const std::string& book_id, bool is_english) {
  // Ordered by chapter_order, so a sheet stored at -1 comes before chapters 1, 2 and so on.
  return db::select_rows<ChapterQueryResult>(
      conn, db::select_from<ChapterQueryResult>(" WHERE book_id=?1 AND author_id=?2 ORDER BY chapter_order"),
      chapters_failed, is_english, book_id, user_id);
}

Result<std::optional<LastChapterResult>> fetch_last_chapter(db::Connection& conn, const std::string& user_id,
                                                            const std::string& book_id, bool is_english) {
  // select_first answers none when the user has no record for the book, rather than failing.
  return db::select_first<LastChapterResult>(
      conn, db::select_from<LastChapterResult>(" WHERE user_id=?1 AND book_id=?2"),
      {"Unable to retrieve last opened chapter.", "Impossible de récupérer le dernier chapitre ouvert."}, is_english,
      user_id, book_id);
}

Result<bool> update_last_chapter_record(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                        const std::string& chapter_id, std::int64_t version, bool is_english) {
  // The insert lambda runs only when the update changed no row; on the first opening of a book the
  // update touches nothing and the row is inserted.
  return db::updated_or_inserted(
      db::run(conn, "UPDATE user_last_chapter SET chapter_id=?1, version=?2 WHERE user_id=?3 AND book_id=?4",
              save_last_failed, is_english, chapter_id, version, user_id, book_id),
      [&] {
        return db::run(conn,
                       "INSERT INTO user_last_chapter (user_id, book_id, chapter_id, version) VALUES (?1,?2,?3,?4)",
                       save_last_failed, is_english, user_id, book_id, chapter_id, version);
      });
}

Result<bool> insert_sync_chapter(db::Connection& conn, const std::string& chapter_id, const std::string& book_id,
                                 const std::string& author_id, const std::string& encrypted_title,
                                 const std::optional<std::string>& title_hash, std::optional<std::int64_t> words_count,
                                 std::optional<std::int64_t> chapter_order, std::int64_t last_update, bool is_english) {
  // The server's values as given: a missing hash or order is stored as NULL.
  return db::changed_rows(db::run(conn,
                                  "INSERT INTO book_chapters (chapter_id, book_id, author_id, title, hashed_title, "
                                  "words_count, chapter_order, last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                                  {"Unable to insert chapter.", "Impossible d'insérer le chapitre."}, is_english,
                                  chapter_id, book_id, author_id, encrypted_title, title_hash, words_count,
                                  chapter_order, last_update));
}

Result<std::vector<SyncedChapterResult>> fetch_synced_chapters(db::Connection& conn, const std::string& user_id,
                                                               bool is_english) {
  // Filtered by author only, so it spans every book of the user.
  return db::select_rows<SyncedChapterResult>(
      conn, db::select_from<SyncedChapterResult>(" WHERE author_id = ?1"),
      {"Unable to retrieve synced chapters.", "Impossible de récupérer les chapitres synchronisés."}, is_english,
      user_id);
}

Result<std::vector<BookChaptersTable>> fetch_complete_chapter_by_id(db::Connection& conn, const std::string& chapter_id,
                                                                    bool is_english) {
  // No author filter; answers an empty list when no row has the id.
  return db::select_rows<BookChaptersTable>(
      conn, db::select_from<BookChaptersTable>(" WHERE chapter_id = ?1"),
      {"Unable to retrieve complete chapter.", "Impossible de récupérer le chapitre complet."}, is_english, chapter_id);
}

Result<std::vector<ChapterBookResult>> fetch_complete_book_chapters(db::Connection& conn, const std::string& book_id,
                                                                    bool is_english) {
  // The LEFT JOIN keeps chapters that have no text; the subquery picks the highest version above
  // 1, so versions 1, 2 and 3 give 3's content, while a chapter with only version 1 gets a NULL
  // content.
  auto rows = db::select_rows<ChapterBookResult>(
      conn,
      "SELECT title, chapter_order, content.content AS content FROM book_chapters AS chapter LEFT JOIN "
      "book_chapter_content AS content ON chapter.chapter_id = content.chapter_id AND content.version = (SELECT "
      "MAX(version) FROM book_chapter_content WHERE chapter_id = chapter.chapter_id AND version > 1) WHERE "
      "chapter.book_id = ?1 ORDER BY chapter.chapter_order",
      chapters_failed, is_english, book_id);
  if (!rows) return fail(rows.error());
  // Unlike the other list reads here, an empty result is turned into a NotFound error.
  if (rows->empty()) return db::not_found({"No chapters found.", "Aucun chapitre trouvé."}, is_english);
  return rows;
}

Result<std::vector<BookChaptersTable>> fetch_book_chapters_table(db::Connection& conn, const std::string& user_id,
                                                                 const std::string& book_id, bool is_english) {
  // Whole rows, filtered by author and book.
  return db::select_rows<BookChaptersTable>(conn,
                                            db::select_from<BookChaptersTable>(" WHERE author_id=?1 AND book_id=?2"),
                                            chapters_failed, is_english, user_id, book_id);
}

}  // namespace domains::chapter::repo
