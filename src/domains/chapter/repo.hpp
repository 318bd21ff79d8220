// The chapter store: SQL on the user's connection for `book_chapters` and
// `user_last_chapter`. It never encrypts, hashes or makes ids: callers hand
// it stored forms and get stored forms back. It opens no transaction; the
// calling service or command does. Failures carry the operation's own
// English/French text, never SQLite's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/chapter/records.hpp"
#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace domains::chapter::repo {

// Stamps `last_update` with the current time. Answers the id.
Result<std::string> insert_chapter(db::Connection& conn, const std::string& chapter_id, const std::string& user_id,
                                   const std::string& book_id, const std::string& encrypted_title,
                                   const std::string& title_hash, std::int64_t words_count, std::int64_t chapter_order,
                                   bool is_english);

// False when the user has no chapter with that id.
Result<bool> update_chapter(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                            const std::string& encrypted_title, const std::string& title_hash,
                            std::int64_t chapter_order, std::int64_t last_update, bool is_english);

// Versions, story-plan links and last-opened records go with the row
// (foreign keys). Records no tombstone.
Result<bool> delete_chapter(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                            bool is_english);

// Never fails: a database failure is printed and answers false.
bool is_chapter_exist(db::Connection& conn, const std::string& user_id, const std::string& chapter_id);

Result<bool> check_name_duplication(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                    const std::string& title_hash, bool is_english);

// The user's chapters of the book, sheet included, by ascending order.
Result<std::vector<ChapterQueryResult>> fetch_all_chapter_from_a_book(db::Connection& conn,
                                                                       const std::string& user_id,
                                                                       const std::string& book_id, bool is_english);

// None when the user never opened a chapter of the book.
Result<std::optional<LastChapterResult>> fetch_last_chapter(db::Connection& conn, const std::string& user_id,
                                                            const std::string& book_id, bool is_english);

// Update first, insert when no row changed.
Result<bool> update_last_chapter_record(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                        const std::string& chapter_id, std::int64_t version, bool is_english);

// A server row stored exactly as given (no clock read). Fails on an
// existing id.
Result<bool> insert_sync_chapter(db::Connection& conn, const std::string& chapter_id, const std::string& book_id,
                                 const std::string& author_id, const std::string& encrypted_title,
                                 const std::optional<std::string>& title_hash,
                                 std::optional<std::int64_t> words_count, std::optional<std::int64_t> chapter_order,
                                 std::int64_t last_update, bool is_english);

Result<std::vector<SyncedChapterResult>> fetch_synced_chapters(db::Connection& conn, const std::string& user_id,
                                                                bool is_english);

// No author filter: synchronisation gathers rows it has already chosen.
Result<std::vector<BookChaptersTable>> fetch_complete_chapter_by_id(db::Connection& conn,
                                                                     const std::string& chapter_id, bool is_english);

// Every chapter of the book (no author filter) with its newest text above
// the prompt. An empty book is NotFound.
Result<std::vector<ChapterBookResult>> fetch_complete_book_chapters(db::Connection& conn, const std::string& book_id,
                                                                     bool is_english);

// The user's chapter rows of a book as stored, for the book upload.
Result<std::vector<BookChaptersTable>> fetch_book_chapters_table(db::Connection& conn, const std::string& user_id,
                                                                  const std::string& book_id, bool is_english);

}  // namespace domains::chapter::repo
