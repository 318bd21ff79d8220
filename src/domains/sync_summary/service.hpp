// The synchronisation summaries of every book and every series of the user.
#pragma once

#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/sync_summary/records.hpp"
#include "error/app_error.hpp"

namespace domains::sync_summary::service {

// One summary per book of the user, in the order the books are read. Each
// table is read once for all of the user's rows and its rows attached to
// their parents by id, so the work grows with the number of records. Names
// that do not decrypt read as "", an optional text as null; the failure of
// one book's tool switches gives that book null switches. Fails on the key
// or on any list read; only reads.
Result<std::vector<SyncedBookFull>> get_synced_books(db::Connection& conn, const std::string& user_id,
                                                     bool is_english);

// One summary per series of the user, newest first, its books in their
// order, with the notes and note tags the series owns. As lenient and as
// strict as get_synced_books.
Result<std::vector<SyncedSeries>> get_synced_series(db::Connection& conn, const std::string& user_id,
                                                    bool is_english);

}  // namespace domains::sync_summary::service
