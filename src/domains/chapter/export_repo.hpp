// The chapter store's statements for the book export. Failures carry the
// operation's own English/French text, never SQLite's.
#pragma once

#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/chapter/records.hpp"
#include "error/app_error.hpp"

namespace domains::chapter::repo {

// The user's chapters of the book (sheet included) with the versions stored
// for each, by ascending chapter order.
Result<std::vector<ChapterExportInfoResult>> fetch_chapters_export_info(db::Connection& conn,
                                                                        const std::string& user_id,
                                                                        const std::string& book_id, bool is_english);

// The stored (chapter, version) rows of the book that the selection names,
// by chapter order, each at most once. `selections` holds at least one pair.
// Not scoped by user: the caller has already found the book among the
// user's. A named version whose content is NULL fails the whole call.
Result<std::vector<SelectedChapterContentResult>> fetch_selected_chapters_content(
    db::Connection& conn, const std::string& book_id, const std::vector<ChapterSelectionParam>& selections,
    bool is_english);

}  // namespace domains::chapter::repo
