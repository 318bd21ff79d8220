#include "domains/chapter_content/repo.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter_content::repo {
namespace {

using error::MessagePair;

constexpr MessagePair no_chapter{"No chapter found with this ID.", "Aucun chapitre trouvé avec cet ID."};
constexpr MessagePair chapter_failed{"Unable to retrieve chapter.", "Impossible de récupérer le chapitre."};
constexpr MessagePair last_failed{"Unable to retrieve last chapter.", "Impossible de récupérer le dernier chapitre."};
constexpr MessagePair companion_failed{"Unable to retrieve companion content.",
                                       "Impossible de récupérer le contenu compagnon."};
constexpr MessagePair no_version{"No chapter found with this version.", "Aucun chapitre trouvé avec cette version."};
constexpr MessagePair content_failed{"Unable to retrieve chapter content.",
                                     "Impossible de récupérer le contenu du chapitre."};
constexpr MessagePair update_failed{"Unable to update chapter content.",
                                    "Impossible de mettre à jour le contenu du chapitre."};
constexpr MessagePair insert_failed{"Unable to insert chapter content.",
                                    "Impossible d'insérer le contenu du chapitre."};
constexpr MessagePair exist_failed{"Unable to check chapter content existence.",
                                   "Impossible de vérifier l'existence du contenu du chapitre."};
constexpr MessagePair synced_failed{"Unable to retrieve synced chapter contents.",
                                    "Impossible de récupérer le contenu des chapitres synchronisés."};
constexpr MessagePair contents_failed{"Unable to retrieve chapter contents.",
                                      "Impossible de récupérer le contenu des chapitres."};
constexpr MessagePair complete_failed{"Unable to retrieve complete chapter content.",
                                      "Impossible de récupérer le contenu de chapitre complet."};

error::AppError not_found(const MessagePair& pair, bool is_english) {
  return error::AppError::not_found(error::pick(is_english, pair.english, pair.french));
}

BookChapterContentTable read_content_table(db::RowReader& row) {
  return BookChapterContentTable{row.text(0),    row.text(1),    row.text(2),    row.integer(3),
                                 row.optional_text(4), row.integer(5), row.integer(6), row.integer(7)};
}

}  // namespace

Result<WholeChapterQueryResult> fetch_whole_chapter(db::Connection& conn, const std::string& user_id,
                                                    const std::string& chapter_id, std::int64_t version,
                                                    bool is_english) {
  auto row = db::query_first(
      conn,
      "SELECT chapter.chapter_id as chapter_id, chapter.title as title, chapter.chapter_order, chapter.words_count, "
      "content.content AS content, content.version as version FROM book_chapters AS chapter LEFT JOIN "
      "book_chapter_content AS content ON content.chapter_id = chapter.chapter_id AND content.version = ?1 WHERE "
      "chapter.chapter_id = ?2 AND chapter.author_id = ?3",
      [&](db::Statement& s) { s.bind(1, version).bind(2, chapter_id).bind(3, user_id); },
      [](db::RowReader& row) {
        return WholeChapterQueryResult{row.text(0),          row.text(1),          row.integer(2),
                                       row.optional_integer(3), row.optional_text(4), row.optional_integer(5)};
      },
      chapter_failed, is_english);
  if (!row) return fail(row.error());
  if (!*row) return fail(not_found(no_chapter, is_english));
  return std::move(**row);
}

Result<std::vector<ChapterContentQueryResult>> fetch_last_chapter_content(db::Connection& conn,
                                                                          const std::string& user_id,
                                                                          const std::string& book_id,
                                                                          bool is_english) {
  return db::query_rows(
      conn,
      "SELECT book_chapters.chapter_id as chapter_id, COALESCE(book_chapter_content.version, 2) AS version, "
      "COALESCE(book_chapter_content.content, '') AS content, COALESCE(book_chapter_content.words_count, 0) AS "
      "words_count, book_chapters.title, book_chapters.chapter_order FROM book_chapters LEFT JOIN "
      "book_chapter_content ON book_chapters.chapter_id = book_chapter_content.chapter_id WHERE "
      "book_chapters.author_id = ?1 AND book_chapters.book_id = ?2 ORDER BY book_chapters.chapter_order DESC, "
      "book_chapter_content.version DESC LIMIT 1",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) {
        return ChapterContentQueryResult{row.text(0),    row.integer(1), row.text(2),
                                         row.integer(3), row.text(4),    row.integer(5)};
      },
      last_failed, is_english);
}

Result<std::vector<CompanionContentQueryResult>> fetch_companion_content(db::Connection& conn,
                                                                         const std::string& user_id,
                                                                         const std::string& chapter_id,
                                                                         std::int64_t version, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT version, content, words_count FROM book_chapter_content WHERE author_id=?1 AND chapter_id=?2 AND "
      "version=?3",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, chapter_id).bind(3, version); },
      [](db::RowReader& row) { return CompanionContentQueryResult{row.integer(0), row.text(1), row.integer(2)}; },
      companion_failed, is_english);
}

Result<std::string> fetch_chapter_content_by_version(db::Connection& conn, const std::string& user_id,
                                                     const std::string& chapter_id, std::int64_t version,
                                                     bool is_english) {
  auto row = db::query_first(
      conn, "SELECT content FROM book_chapter_content WHERE author_id=?1 AND chapter_id=?2 AND version=?3",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, chapter_id).bind(3, version); },
      [](db::RowReader& row) { return row.text(0); }, content_failed, is_english);
  if (!row) return fail(row.error());
  if (!*row) return fail(not_found(no_version, is_english));
  return std::move(**row);
}

Result<bool> update_chapter_content(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                                    std::int64_t version, const std::string& content, std::int64_t words_count,
                                    std::int64_t last_update, bool is_english) {
  auto updated = db::execute(
      conn,
      "UPDATE book_chapter_content SET content=?1, words_count=?2, last_update=?3 WHERE chapter_id=?4 AND "
      "author_id=?5 AND version=?6",
      [&](db::Statement& s) {
        s.bind(1, content).bind(2, words_count).bind(3, last_update).bind(4, chapter_id).bind(5, user_id).bind(6, version);
      },
      update_failed, is_english);
  if (!updated) return fail(updated.error());
  if (*updated > 0) return true;

  auto inserted = db::execute(
      conn,
      "INSERT INTO book_chapter_content (content_id, chapter_id, author_id, version, content, words_count, "
      "last_update) VALUES (?1,?2,?3,?4,?5,?6,?7)",
      [&](db::Statement& s) {
        s.bind(1, helpers::create_unique_id())
            .bind(2, chapter_id)
            .bind(3, user_id)
            .bind(4, version)
            .bind(5, content)
            .bind(6, words_count)
            .bind(7, last_update);
      },
      update_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<bool> insert_sync_chapter_content(db::Connection& conn, const std::string& content_id,
                                         const std::string& chapter_id, const std::string& author_id,
                                         std::int64_t version, const std::optional<std::string>& content,
                                         std::int64_t words_count, std::int64_t time_on_it, std::int64_t last_update,
                                         bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_chapter_content (content_id, chapter_id, author_id, version, content, words_count, "
      "time_on_it, last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
      [&](db::Statement& s) {
        s.bind(1, content_id)
            .bind(2, chapter_id)
            .bind(3, author_id)
            .bind(4, version)
            .bind(5, content)
            .bind(6, words_count)
            .bind(7, time_on_it)
            .bind(8, last_update);
      },
      insert_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<bool> is_chapter_content_exist(db::Connection& conn, const std::string& user_id,
                                      const std::string& content_id, bool is_english) {
  auto row = db::query_first(
      conn, "SELECT 1 FROM book_chapter_content WHERE content_id=?1 AND author_id=?2",
      [&](db::Statement& s) { s.bind(1, content_id).bind(2, user_id); }, [](db::RowReader&) { return true; },
      exist_failed, is_english);
  if (!row) return fail(row.error());
  return row->has_value();
}

Result<std::vector<SyncedChapterContentResult>> fetch_synced_chapter_contents(db::Connection& conn,
                                                                              const std::string& user_id,
                                                                              bool is_english) {
  return db::query_rows(
      conn, "SELECT content_id, chapter_id, last_update FROM book_chapter_content WHERE author_id = ?1",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) { return SyncedChapterContentResult{row.text(0), row.text(1), row.integer(2)}; },
      synced_failed, is_english);
}

Result<std::vector<BookChapterContentTable>> fetch_all_chapter_contents_by_book(db::Connection& conn,
                                                                                const std::string& user_id,
                                                                                const std::string& book_id,
                                                                                bool is_english) {
  return db::query_rows(
      conn,
      "SELECT bcc.content_id, bcc.chapter_id, bcc.author_id, bcc.version, bcc.content, bcc.words_count, "
      "bcc.time_on_it, bcc.last_update FROM book_chapter_content bcc INNER JOIN book_chapters bc ON bcc.chapter_id = "
      "bc.chapter_id WHERE bcc.author_id=?1 AND bc.book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); }, read_content_table, contents_failed,
      is_english);
}

Result<std::vector<BookChapterContentTable>> fetch_complete_chapter_content_by_id(db::Connection& conn,
                                                                                  const std::string& content_id,
                                                                                  bool is_english) {
  return db::query_rows(
      conn,
      "SELECT content_id, chapter_id, author_id, version, content, words_count, time_on_it, last_update FROM "
      "book_chapter_content WHERE content_id = ?1",
      [&](db::Statement& s) { s.bind(1, content_id); }, read_content_table, complete_failed, is_english);
}

}  // namespace domains::chapter_content::repo
