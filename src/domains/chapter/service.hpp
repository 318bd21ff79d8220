// The rules around the chapter store: title encryption and hashes, ids,
// times, the duplicate-name check, the last-opened record and the choice of
// the chapter to open. Every write runs in one transaction (a savepoint
// when called inside another service's).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/chapter/records.hpp"
#include "error/app_error.hpp"

namespace domains::chapter::service {

// Answers the new chapter's id: `chapterId` when given (then the name is
// not checked), else a new one after the duplicate-name check of the book.
// The chapter starts with no size figure.
Result<std::string> add_chapter(db::Connection& conn, const std::string& user_id, const AddChapterData& data,
                                bool is_english);

// Retitles and moves in one write; false when the user has no such chapter.
Result<bool> update_chapter(db::Connection& conn, const std::string& user_id, const UpdateChapterData& data,
                            bool is_english);

// Deletes the chapter (its versions and links follow) and records its
// tombstone, both or neither; false and no tombstone when there was none.
Result<bool> remove_chapter(db::Connection& conn, const std::string& user_id, const RemoveChapterData& data,
                            bool is_english);

// The chapter at `version` (empty content when that version has no text),
// recorded as the book's last opened one.
Result<ChapterProps> get_whole_chapter(db::Connection& conn, const std::string& user_id,
                                       const GetWholeChapterData& data, bool is_english);

// The chapter last opened in the book, else its highest-ordered chapter at
// its newest version; none for a book without chapters.
Result<std::optional<ChapterProps>> get_last_chapter(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english);

// The user's chapters of the book, sheet first, without content.
Result<std::vector<ChapterProps>> get_all_chapters_from_a_book(db::Connection& conn, const std::string& user_id,
                                                               const std::string& book_id, bool is_english);

}  // namespace domains::chapter::service
