// The rules of the book commands: key reading, encryption and hashing,
// the duplicate-title rule, ids and times, and the deletion tombstone.
#pragma once

#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/book/records.hpp"
#include "error/app_error.hpp"

namespace domains::book::service {

// Every book of the user, decrypted, by id text descending; seriesId and
// tools are null. Reads the key first, so a missing key fails even without books.
Result<std::vector<BookProps>> get_books(db::Connection& conn, const std::string& user_id, bool is_english);

// One book of the user with its tool switches and a series holding it.
Result<BookProps> get_book(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                           bool is_english);

// Makes a book and answers its new id. A book with the same title and
// subtitle hashes is refused: "You already have a book named {} - {}.".
Result<std::string> create_book(db::Connection& conn, const std::string& user_id, const CreateBookData& data,
                                bool is_english);

// Rewrites title, subtitle, summary, date and word count; false when the
// user has no such book. No duplicate rule here.
Result<bool> update_book_basic_info(db::Connection& conn, const std::string& user_id,
                                    const UpdateBookBasicInfoData& data, bool is_english);

// Deletes the user's book with everything that hangs on it and records its
// tombstone, both or neither. False (and no tombstone) when there was no
// such book.
Result<bool> delete_book(db::Connection& conn, const std::string& user_id, const DeleteBookData& data,
                         bool is_english);

// Sets one tool switch; an unknown tool name is Validation "Unknown tool: {}"
// before any SQL runs.
Result<bool> update_book_tool_setting(db::Connection& conn, const std::string& user_id,
                                      const UpdateBookToolData& data, bool is_english);

}  // namespace domains::book::service
