/*
 * Reads and writes book_chapter_content rows through SQL, each call giving one of two messages,
 * chosen by is_english, when a statement fails. The content column is passed and returned as
 * stored, so encryption happens in the callers. Every select filters by author id except
 * fetch_complete_chapter_content_by_id, which finds a row by content id alone.
 * update_chapter_content updates a version in place or inserts it, while
 * insert_sync_chapter_content inserts a whole row with the ids it is given.
 */
#include "domains/chapter_content/repo.hpp"

#include "db/statement_outcomes.hpp"
#include "db/statements.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter_content::repo {
namespace {

using error::MessagePair;

// Shared by the UPDATE and its fallback INSERT, so either failure shows the same message.
constexpr MessagePair update_failed{"Unable to update chapter content.",
                                    "Impossible de mettre à jour le contenu du chapitre."};

}  // namespace

Result<WholeChapterQueryResult> fetch_whole_chapter(db::Connection& conn, const std::string& user_id,
                                                    const std::string& chapter_id, std::int64_t version,
                                                    bool is_english) {
  // The version test sits in the ON clause so the LEFT JOIN keeps the chapter when that version
  // has no row, content and version then null; placed in WHERE it would drop such a chapter.
  // Placeholders follow the argument order: ?1 version, ?2 chapter, ?3 user. No row, a chapter of
  // another author included, gives the not-found message.
  return db::found(
      db::select_first<WholeChapterQueryResult>(
          conn,
          "SELECT chapter.chapter_id AS chapter_id, chapter.title AS title, chapter.chapter_order AS chapter_order, "
          "chapter.words_count AS words_count, content.content AS content, content.version AS version "
          "FROM book_chapters AS chapter LEFT JOIN book_chapter_content AS content "
          "ON content.chapter_id = chapter.chapter_id AND content.version = ?1 "
          "WHERE chapter.chapter_id = ?2 AND chapter.author_id = ?3",
          {"Unable to retrieve chapter.", "Impossible de récupérer le chapitre."}, is_english, version, chapter_id,
          user_id),
      {"No chapter found with this ID.", "Aucun chapitre trouvé avec cet ID."}, is_english);
}

Result<std::vector<ChapterContentQueryResult>> fetch_last_chapter_content(db::Connection& conn,
                                                                          const std::string& user_id,
                                                                          const std::string& book_id, bool is_english) {
  // Chapters are joined with all their versions and only the first row is kept: highest
  // chapter_order, then highest version. Example: chapters ordered 1 and 3, the latter with
  // versions 1 and 2, give chapter 3 at version 2. A chapter without any content row still yields
  // a row with version 2, empty content and zero words; a book without chapters gives an empty
  // vector.
  return db::select_rows<ChapterContentQueryResult>(
      conn,
      "SELECT book_chapters.chapter_id AS chapter_id, COALESCE(book_chapter_content.version, 2) AS version, "
      "COALESCE(book_chapter_content.content, '') AS content, COALESCE(book_chapter_content.words_count, 0) AS "
      "words_count, book_chapters.title AS title, book_chapters.chapter_order AS chapter_order FROM book_chapters "
      "LEFT JOIN book_chapter_content ON book_chapters.chapter_id = book_chapter_content.chapter_id WHERE "
      "book_chapters.author_id = ?1 AND book_chapters.book_id = ?2 ORDER BY book_chapters.chapter_order DESC, "
      "book_chapter_content.version DESC LIMIT 1",
      {"Unable to retrieve last chapter.", "Impossible de récupérer le dernier chapitre."}, is_english, user_id,
      book_id);
}

Result<std::vector<CompanionContentQueryResult>> fetch_companion_content(db::Connection& conn,
                                                                         const std::string& user_id,
                                                                         const std::string& chapter_id,
                                                                         std::int64_t version, bool is_english) {
  // Selects only the three columns of the partial record for one exact version; an empty vector
  // when the user has no such row.
  return db::select_rows<CompanionContentQueryResult>(
      conn, db::select_from<CompanionContentQueryResult>(" WHERE author_id=?1 AND chapter_id=?2 AND version=?3"),
      {"Unable to retrieve companion content.", "Impossible de récupérer le contenu compagnon."}, is_english, user_id,
      chapter_id, version);
}

Result<std::string> fetch_chapter_content_by_version(db::Connection& conn, const std::string& user_id,
                                                     const std::string& chapter_id, std::int64_t version,
                                                     bool is_english) {
  // A missing row, or a row of another author, gives the not-found message rather than an empty
  // text.
  return db::found(
      db::select_value<std::string>(
          conn, "SELECT content FROM book_chapter_content WHERE author_id=?1 AND chapter_id=?2 AND version=?3",
          {"Unable to retrieve chapter content.", "Impossible de récupérer le contenu du chapitre."}, is_english,
          user_id, chapter_id, version),
      {"No chapter found with this version.", "Aucun chapitre trouvé avec cette version."}, is_english);
}

Result<bool> update_chapter_content(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                                    std::int64_t version, const std::string& content, std::int64_t words_count,
                                    std::int64_t last_update, bool is_english) {
  // The UPDATE runs first; the lambda's INSERT, under a freshly created content id, runs only when
  // updated_or_inserted finds that no row was updated.
  return db::updated_or_inserted(
      db::run(conn,
              "UPDATE book_chapter_content SET content=?1, words_count=?2, last_update=?3 "
              "WHERE chapter_id=?4 AND author_id=?5 AND version=?6",
              update_failed, is_english, content, words_count, last_update, chapter_id, user_id, version),
      [&] {
        // A version saved for the first time: time_on_it keeps its default.
        return db::run(conn,
                       "INSERT INTO book_chapter_content (content_id, chapter_id, author_id, version, content, "
                       "words_count, last_update) VALUES (?1,?2,?3,?4,?5,?6,?7)",
                       update_failed, is_english, helpers::create_unique_id(), chapter_id, user_id, version, content,
                       words_count, last_update);
      });
}

Result<bool> insert_sync_chapter_content(db::Connection& conn, const std::string& content_id,
                                         const std::string& chapter_id, const std::string& author_id,
                                         std::int64_t version, const std::optional<std::string>& content,
                                         std::int64_t words_count, std::int64_t time_on_it, std::int64_t last_update,
                                         bool is_english) {
  // Builds the whole row from the received values, content id and author included, and inserts it
  // as is; the answer comes from the count of changed rows.
  const BookChapterContentRow row{content_id, chapter_id,  author_id,  version,
                                  content,    words_count, time_on_it, last_update};
  return db::changed_rows(db::insert_row(
      conn, row, {"Unable to insert chapter content.", "Impossible d'insérer le contenu du chapitre."}, is_english));
}

Result<bool> is_chapter_content_exist(db::Connection& conn, const std::string& user_id, const std::string& content_id,
                                      bool is_english) {
  // A content id held by another author answers false, as a missing one does.
  return db::select_any(
      conn, "SELECT 1 FROM book_chapter_content WHERE content_id=?1 AND author_id=?2",
      {"Unable to check chapter content existence.", "Impossible de vérifier l'existence du contenu du chapitre."},
      is_english, content_id, user_id);
}

Result<std::vector<SyncedChapterContentResult>> fetch_synced_chapter_contents(db::Connection& conn,
                                                                              const std::string& user_id,
                                                                              bool is_english) {
  // Lists the ids and last update of all the user's content rows across every book, without any
  // document text.
  return db::select_rows<SyncedChapterContentResult>(
      conn, db::select_from<SyncedChapterContentResult>(" WHERE author_id = ?1"),
      {"Unable to retrieve synced chapter contents.", "Impossible de récupérer le contenu des chapitres synchronisés."},
      is_english, user_id);
}

Result<std::vector<BookChapterContentRow>> fetch_all_chapter_contents_by_book(db::Connection& conn,
                                                                              const std::string& user_id,
                                                                              const std::string& book_id,
                                                                              bool is_english) {
  // Content rows are tied to a book only through their chapter, so the INNER JOIN on book_chapters
  // selects the book and drops rows whose chapter has no row there.
  return db::select_rows<BookChapterContentRow>(
      conn,
      "SELECT bcc.content_id AS content_id, bcc.chapter_id AS chapter_id, bcc.author_id AS author_id, "
      "bcc.version AS version, bcc.content AS content, bcc.words_count AS words_count, "
      "bcc.time_on_it AS time_on_it, bcc.last_update AS last_update FROM book_chapter_content bcc "
      "INNER JOIN book_chapters bc ON bcc.chapter_id = bc.chapter_id WHERE bcc.author_id=?1 AND bc.book_id=?2",
      {"Unable to retrieve chapter contents.", "Impossible de récupérer le contenu des chapitres."}, is_english,
      user_id, book_id);
}

Result<std::vector<BookChapterContentRow>> fetch_complete_chapter_content_by_id(db::Connection& conn,
                                                                                const std::string& content_id,
                                                                                bool is_english) {
  // There is no author test here: any row with that content id is returned, the vector empty when
  // there is none.
  return db::select_rows<BookChapterContentRow>(
      conn, db::select_from<BookChapterContentRow>(" WHERE content_id = ?1"),
      {"Unable to retrieve complete chapter content.", "Impossible de récupérer le contenu de chapitre complet."},
      is_english, content_id);
}

}  // namespace domains::chapter_content::repo
