/*
 * Reads the chapter store for the book export: the list of chapters with their stored versions,
 * and the content rows for chosen (chapter, version) pairs. The selection statement is built on
 * each call, with one numbered term per pair. Its rows are first read into a local record whose
 * content may be NULL, then copied into the public result.
 */
#include "domains/chapter/export_repo.hpp"

#include "db/statements.hpp"

namespace domains::chapter::repo {
namespace {

using error::MessagePair;

// Shared by the statement failure and by a NULL content, so both read the same to the user.
constexpr MessagePair selected_failed{"Unable to retrieve selected chapters content.",
                                      "Impossible de récupérer le contenu des chapitres sélectionnés."};

// One "(chapter = ?a AND version = ?b)" term per pair, joined with OR; the
// book id is ?1, the chapter ids follow it and the versions follow them.
std::string selected_content_sql(std::size_t pairs) {
  std::string terms;
  for (std::size_t i = 0; i < pairs; ++i) {
    if (i > 0) terms += " OR ";
    // For two pairs the terms are (chapter_id = ?2 AND version = ?4) OR (chapter_id = ?3 AND
    // version = ?5), so pair i takes ?(i+2) and ?(pairs+i+2); with zero pairs the WHERE would end
    // in an empty "()", which is why callers must pass at least one pair.
    terms += "(chapter.chapter_id = ?" + std::to_string(i + 2) + " AND content.version = ?" +
             std::to_string(pairs + i + 2) + ")";
  }
  return "SELECT chapter.chapter_id, chapter.title, chapter.chapter_order, content.content, content.version FROM "
         "book_chapters AS chapter INNER JOIN book_chapter_content AS content ON chapter.chapter_id = "
         "content.chapter_id WHERE chapter.book_id = ?1 AND (" +
         terms + ") ORDER BY chapter.chapter_order";
}

// A selected chapter as read: a stored NULL text fails the whole selection.
struct SelectedRow {
  std::string chapter_id;
  std::string title;
  std::int64_t chapter_order = 0;
  // Optional so that a NULL content can be told apart from an empty one and rejected at the copy
  // step.
  std::optional<std::string> content;
  std::int64_t version = 0;

  VELKORA_COLUMNS(SelectedRow, chapter_id, title, chapter_order, content, version);
};

}  // namespace

Result<std::vector<ChapterExportInfoResult>> fetch_chapters_export_info(db::Connection& conn,
                                                                        const std::string& user_id,
                                                                        const std::string& book_id, bool is_english) {
  // The LEFT JOIN keeps chapters with no stored content, whose GROUP_CONCAT is then NULL, and
  // DISTINCT collapses several rows of one version into one number; ?1 is the user and ?2 the
  // book.
  return db::select_rows<ChapterExportInfoResult>(
      conn,
      "SELECT bc.chapter_id, bc.title, bc.chapter_order, GROUP_CONCAT(DISTINCT bcc.version) AS available_versions "
      "FROM book_chapters bc LEFT JOIN book_chapter_content bcc ON bc.chapter_id = bcc.chapter_id WHERE "
      "bc.author_id = ?1 AND bc.book_id = ?2 GROUP BY bc.chapter_id, bc.title, bc.chapter_order ORDER BY "
      "bc.chapter_order",
      {"Unable to retrieve chapters export info.", "Impossible de récupérer les informations d'export des chapitres."},
      is_english, user_id, book_id);
}

Result<std::vector<SelectedChapterContentResult>> fetch_selected_chapters_content(
    db::Connection& conn, const std::string& book_id, const std::vector<ChapterSelectionParam>& selections,
    bool is_english) {
  // The ids and the versions go into two lists that are bound after the book id, in the same pair
  // order, to fill the numbering that selected_content_sql builds.
  std::vector<std::string> chapter_ids;
  std::vector<std::int64_t> versions;
  for (const auto& selection : selections) {
    chapter_ids.push_back(selection.chapterId);
    versions.push_back(selection.version);
  }
  auto rows = db::select_rows<SelectedRow>(conn, selected_content_sql(selections.size()), selected_failed, is_english,
                                           book_id, chapter_ids, versions);
  if (!rows) return fail(rows.error());
  std::vector<SelectedChapterContentResult> results;
  results.reserve(rows->size());
  for (auto& row : *rows) {
    // One NULL content fails the call and discards any rows already converted.
    if (!row.content) return error::internal_failure(selected_failed, is_english);
    results.push_back(
        {std::move(row.chapter_id), std::move(row.title), row.chapter_order, std::move(*row.content), row.version});
  }
  return results;
}

}  // namespace domains::chapter::repo
