// The chapter side of the book export: the list the user chooses from, the
// chapters a selection stands for, and the chapters the writers receive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/book/complete_book.hpp"
#include "domains/chapter/records.hpp"
#include "error/app_error.hpp"

namespace domains::chapter::service {

// Every chapter of the book with at least one stored version (the sheet
// included), decrypted, in chapter order, its versions ascending.
Result<std::vector<ChapterExportInfo>> get_chapters_export_info(db::Connection& conn, const std::string& user_id,
                                                                const std::string& book_id, bool is_english);

// The book ready for a writer. Without selections (none, or an empty list)
// its chapters are the default content; otherwise they are the selected
// (chapter, version) rows in chapter order, a pair naming nothing stored
// yielding nothing.
Result<book::service::CompleteBookData> get_complete_book_data_with_selections(
    db::Connection& conn, const std::string& user_id, const std::string& book_id,
    const std::optional<std::vector<ChapterSelectionParam>>& selections, bool is_english);

// The numbered chapters (order 0 and above) when one has order 1 or more,
// else the sheet alone (or nothing), each with its plain export text.
std::vector<ChapterContentData> get_chapters_or_sheet(const std::vector<CompleteChapterContent>& chapters);

}  // namespace domains::chapter::service
