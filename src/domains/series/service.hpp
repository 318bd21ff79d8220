// The rules of the series commands: ownership checks, encryption and
// hashing, ids and times, the numbering of a series' books and the
// deletion tombstones. delete_series and remove_book_from_series are also
// called by the replay of the server's deletions, inside its own command.
// A series that is absent or not the user's is NotFound "Series not found."
// / "Série non trouvée." wherever a check is made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/series/records.hpp"
#include "error/app_error.hpp"

namespace domains::series::service {

// Makes a series with the listed books numbered 1 to n in list order;
// everything or nothing is written. Answers the new id.
Result<std::string> create_series(db::Connection& conn, const std::string& user_id, const CreateSeriesData& data,
                                  bool is_english);

// Renames the series; an empty description clears the stored one.
Result<bool> update_series(db::Connection& conn, const std::string& user_id, const UpdateSeriesData& data,
                           bool is_english);

// Deletes the series and records its tombstone, both or neither; false
// (no tombstone) when no row went.
Result<bool> delete_series(db::Connection& conn, const std::string& user_id, const DeleteSeriesData& data,
                           bool is_english);

Result<std::vector<SeriesListItemProps>> get_series_list(db::Connection& conn, const std::string& user_id,
                                                         bool is_english);

Result<std::vector<SeriesBookProps>> get_series_books(db::Connection& conn, const std::string& user_id,
                                                      const GetSeriesBooksData& data, bool is_english);

Result<SeriesDetailProps> get_series_detail(db::Connection& conn, const std::string& user_id,
                                            const GetSeriesDetailData& data, bool is_english);

// Links the book at `order` (renumbering it when already linked).
Result<bool> add_book_to_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                                const std::string& book_id, std::int64_t order, bool is_english);

// Links the book after the series' last one: the highest order number in
// use + 1, so a number freed by a removal is never handed out twice.
Result<bool> append_book_to_series(db::Connection& conn, const std::string& user_id, const AddBookToSeriesData& data,
                                   bool is_english);

// Renumbers the listed books 1 to n in list order, all or nothing;
// unlisted books keep their numbers and ids not linked to the series are
// skipped.
Result<bool> update_books_order(db::Connection& conn, const std::string& user_id, const ReorderSeriesBooksData& data,
                                bool is_english);

// Unlinks the book and records the link's tombstone ("{series}_{book}"),
// both or neither; false (no tombstone) when it was not linked.
Result<bool> remove_book_from_series(db::Connection& conn, const std::string& user_id,
                                     const RemoveBookFromSeriesData& data, bool is_english);

// Which series a book is in. Reads no key and checks no ownership.
Result<std::optional<std::string>> get_series_for_book(db::Connection& conn, const std::string& user_id,
                                                       const GetSeriesForBookData& data, bool is_english);

}  // namespace domains::series::service
