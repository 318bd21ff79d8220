// The book store: every statement on velk_books and book_tools. It writes
// exactly what it is given and answers exactly what is stored; encryption,
// hashing, ids and times are the callers' business. Operations that take a
// language flag fail with Internal carrying the operation's message pair
// (NotFound only where said); the SQLite error's own text is never passed on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/book/records.hpp"
#include "error/app_error.hpp"

namespace domains::book::repo {

// The user's book. Absent, or another user's: NotFound "Book not found." /
// "Livre non trouvé."; other failures: "Unable to retrieve book information.".
Result<BookQuery> fetch_book(db::Connection& conn, const std::string& book_id, const std::string& user_id,
                             bool is_english);

// The user's book as a whole row; empty when absent. A NULL last_update
// fails the row.
Result<std::vector<VelkBooksTable>> fetch_velk_books_table(db::Connection& conn, const std::string& user_id,
                                                           const std::string& book_id, bool is_english);

// The book of that id whoever owns it, read by the table's column order.
Result<std::vector<VelkBooksTable>> fetch_complete_book_by_id(db::Connection& conn, const std::string& book_id,
                                                              bool is_english);

// The user's books, by id text descending. The first row that fails to map
// fails the whole call.
Result<std::vector<BookQuery>> fetch_books(db::Connection& conn, const std::string& user_id, bool is_english);

// Whether the user has this book. Reports no error: a statement that cannot
// be prepared prints "DB Error: {}" to standard error and answers false.
bool is_book_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id);

// Whether the user has a book with exactly these title and subtitle hashes
// (a stored NULL subtitle hash never matches).
Result<bool> verify_book_exist(db::Connection& conn, const std::string& hashed_title,
                               const std::string& hashed_sub_title, const std::string& user_id, bool is_english);

// Inserts a book made locally (words_count and cover_image stay NULL) and
// answers its id.
Result<std::string> insert_book(db::Connection& conn, const std::string& book_id, const std::string& author_id,
                                const StoredBookFields& fields, std::int64_t serie_id, std::int64_t last_update,
                                bool is_english);

// Stores a whole row received from the server, values already in stored
// form. A plain insert: an id already present fails.
Result<bool> insert_sync_book(db::Connection& conn, const VelkBooksTable& row, bool is_english);

// Rewrites the editable fields of the user's book and resets the legacy
// serie_id to 0. No such book: false, no error.
Result<bool> update_book_basic_information(db::Connection& conn, const std::string& user_id,
                                           const std::string& book_id, const StoredBookFields& fields,
                                           std::int64_t last_update, bool is_english);

// Deletes the user's book; the foreign keys take every dependent row with
// it. Records no tombstone: that is the caller's.
Result<bool> delete_book(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                         bool is_english);

// A series holding the book (the first link found), or none. Reports no
// error; an empty stored id counts as none.
std::optional<std::string> fetch_book_series_id(db::Connection& conn, const std::string& book_id);

// The book's switches row, or none when it has none. Every tool subsystem
// reads its switch through this (see tools_settings_of).
Result<std::optional<BookToolsTable>> fetch_book_tools(db::Connection& conn, const std::string& user_id,
                                                       const std::string& book_id, bool is_english);

// last_update and the five switches, or none when the book has no row.
Result<std::optional<SyncedBookTools>> fetch_synced_book_tools(db::Connection& conn, const std::string& user_id,
                                                               const std::string& book_id, bool is_english);

// Sets one switch to `enabled` (0 or 1): updates the row, or creates it
// with the four other switches 0. Two statements; callers that need them
// atomic run this inside a transaction.
Result<bool> update_book_tool_setting(db::Connection& conn, const std::string& user_id,
                                      const std::string& book_id, Tool tool, std::int64_t enabled,
                                      std::int64_t last_update, bool is_english);

// Stores (or overwrites) a switches row received from the server. Reports
// no error: a failure prints "[BookRepository] DB Error: {}" and answers false.
bool insert_sync_book_tools(db::Connection& conn, const BookToolsTable& row);

}  // namespace domains::book::repo
