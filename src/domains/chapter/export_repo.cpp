#include "domains/chapter/export_repo.hpp"

#include "db/statements.hpp"

namespace domains::chapter::repo {
namespace {

using error::MessagePair;

constexpr MessagePair export_info_failed{"Unable to retrieve chapters export info.",
                                         "Impossible de récupérer les informations d'export des chapitres."};
constexpr MessagePair selected_failed{"Unable to retrieve selected chapters content.",
                                      "Impossible de récupérer le contenu des chapitres sélectionnés."};

// One "(chapter = ?a AND version = ?b)" term per pair, joined with OR; the
// book id is ?1, so the pairs start at ?2.
std::string selected_content_sql(std::size_t pairs) {
  std::string terms;
  for (std::size_t i = 0; i < pairs; ++i) {
    if (i > 0) terms += " OR ";
    terms += "(chapter.chapter_id = ?" + std::to_string(2 * i + 2) + " AND content.version = ?" +
             std::to_string(2 * i + 3) + ")";
  }
  return "SELECT chapter.chapter_id, chapter.title, chapter.chapter_order, content.content, content.version FROM "
         "book_chapters AS chapter INNER JOIN book_chapter_content AS content ON chapter.chapter_id = "
         "content.chapter_id WHERE chapter.book_id = ?1 AND (" +
         terms + ") ORDER BY chapter.chapter_order";
}

struct SelectedRow {
  SelectedChapterContentResult result;
  bool content_is_null = false;
};

}  // namespace

Result<std::vector<ChapterExportInfoResult>> fetch_chapters_export_info(db::Connection& conn,
                                                                        const std::string& user_id,
                                                                        const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT bc.chapter_id, bc.title, bc.chapter_order, GROUP_CONCAT(DISTINCT bcc.version) AS available_versions "
      "FROM book_chapters bc LEFT JOIN book_chapter_content bcc ON bc.chapter_id = bcc.chapter_id WHERE "
      "bc.author_id = ?1 AND bc.book_id = ?2 GROUP BY bc.chapter_id, bc.title, bc.chapter_order ORDER BY "
      "bc.chapter_order",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) {
        return ChapterExportInfoResult{row.text(0), row.text(1), row.integer(2), row.text(3)};
      },
      export_info_failed, is_english);
}

Result<std::vector<SelectedChapterContentResult>> fetch_selected_chapters_content(
    db::Connection& conn, const std::string& book_id, const std::vector<ChapterSelectionParam>& selections,
    bool is_english) {
  auto rows = db::query_rows(
      conn, selected_content_sql(selections.size()),
      [&](db::Statement& s) {
        s.bind(1, book_id);
        for (std::size_t i = 0; i < selections.size(); ++i) {
          const int first = static_cast<int>(2 * i + 2);
          s.bind(first, selections[i].chapterId).bind(first + 1, selections[i].version);
        }
      },
      [](db::RowReader& row) {
        SelectedRow selected;
        auto content = row.optional_text(3);
        selected.content_is_null = !content.has_value();
        selected.result = SelectedChapterContentResult{row.text(0), row.text(1), row.integer(2),
                                                       std::move(content).value_or(""), row.integer(4)};
        return selected;
      },
      selected_failed, is_english);
  if (!rows) return fail(rows.error());
  std::vector<SelectedChapterContentResult> results;
  results.reserve(rows->size());
  for (auto& row : *rows) {
    if (row.content_is_null) return error::internal_failure(selected_failed, is_english);
    results.push_back(std::move(row.result));
  }
  return results;
}

}  // namespace domains::chapter::repo
