// The series store: every statement on book_series and series_books. It
// stores and answers exactly the values given and held (names,
// descriptions and covers as cipher text). Every failure is Internal with
// the operation's message pair; SQLite's own text is dropped. The absence of
// a row is an outcome (false, none, an empty list), never an error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/series/records.hpp"
#include "error/app_error.hpp"

namespace domains::series::repo {

// True when the user's series was deleted; its links and the series' own
// records go with it through the foreign keys.
Result<bool> delete_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                           bool is_english);

// Inserts a series made locally (cover_image NULL) and answers its id.
Result<std::string> insert_series(db::Connection& conn, const std::string& series_id, const std::string& user_id,
                                  const std::string& name, const std::string& hashed_name,
                                  const std::optional<std::string>& description, std::int64_t last_update,
                                  bool is_english);

// Rewrites name, hash and description (NULL when absent), not the cover.
Result<bool> update_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                           const std::string& name, const std::string& hashed_name,
                           const std::optional<std::string>& description, std::int64_t last_update,
                           bool is_english);

Result<bool> is_series_exist(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                             bool is_english);

// Every series of the user once, newest last_update first, with its link
// count and its book ids joined by ",".
Result<std::vector<SeriesListItem>> fetch_user_series(db::Connection& conn, const std::string& user_id,
                                                      bool is_english);

// Links the book at `order`, or renumbers an existing link. A missing
// series or book row fails on the foreign key.
Result<bool> add_book_to_series(db::Connection& conn, const std::string& series_id, const std::string& book_id,
                                std::int64_t order, std::int64_t last_update, bool is_english);

// The series' books whose row belongs to the user, by ascending order number.
Result<std::vector<SeriesBookResult>> fetch_series_books(db::Connection& conn, const std::string& user_id,
                                                         const std::string& series_id, bool is_english);

Result<std::optional<SeriesResult>> fetch_series_by_id(db::Connection& conn, const std::string& user_id,
                                                       const std::string& series_id, bool is_english);

// Upserts a whole row from the server; on a conflict the row keeps its user.
Result<bool> insert_sync_series(db::Connection& conn, const SeriesResult& row, bool is_english);

// Renumbers each listed link in list order with one time for all; items not
// linked to the series change nothing. Callers needing all-or-nothing run
// it inside a transaction.
Result<bool> update_books_order(db::Connection& conn, const std::string& series_id,
                                const std::vector<BookOrderItem>& items, std::int64_t last_update, bool is_english);

// Rewrites a series of `row.user_id` with the server's values, cover included.
Result<bool> update_sync_series(db::Connection& conn, const SeriesResult& row, bool is_english);

Result<std::vector<SyncedSeriesResult>> fetch_synced_series(db::Connection& conn, const std::string& user_id,
                                                            bool is_english);

// The first series linked to the book, whoever owns it; none when unlinked.
Result<std::optional<std::string>> get_series_id_for_book(db::Connection& conn, const std::string& book_id,
                                                          bool is_english);

// The link upsert of add_book_to_series, for synchronisation.
Result<bool> insert_sync_series_book(db::Connection& conn, const std::string& series_id, const std::string& book_id,
                                     std::int64_t order, std::int64_t last_update, bool is_english);

Result<bool> remove_book_from_series(db::Connection& conn, const std::string& series_id, const std::string& book_id,
                                     bool is_english);

// The links of a series id by order number, whoever owns the series.
Result<std::vector<SeriesBooksTableResult>> fetch_series_books_table(db::Connection& conn,
                                                                     const std::string& series_id, bool is_english);

// The links of every series of the user, by order number only.
Result<std::vector<SyncedSeriesBookResult>> fetch_synced_series_books(db::Connection& conn,
                                                                      const std::string& user_id, bool is_english);

// The user's series as a list of zero or one whole row.
Result<std::vector<SeriesTableResult>> fetch_series_table_for_sync(db::Connection& conn, const std::string& user_id,
                                                                   const std::string& series_id, bool is_english);

}  // namespace domains::series::repo
