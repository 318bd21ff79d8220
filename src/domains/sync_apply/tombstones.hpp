// The server's deletions carried out here: each tombstone deletes the local
// entity it names through the same delete as a local deletion, which
// records a local tombstone of its own (none for notes and note tags).
#pragma once

#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/tombstone/records.hpp"
#include "error/app_error.hpp"

namespace domains::sync_apply::tombstones {

// Both: one transaction for the whole list (a failure leaves everything as
// it was); a tombstone of a kind this command does not delete is passed
// over, as is one whose entity is already gone (a delete that finds nothing,
// or a NotFound failure); any other failure is the answer. A deletion time
// plainly in milliseconds is taken in seconds.
Result<void> apply_book_tombstones(db::Connection& conn, const std::string& user_id,
                                   const std::vector<tombstone::TombstoneInput>& tombstones, bool is_english);
Result<void> apply_series_tombstones(db::Connection& conn, const std::string& user_id,
                                     const std::vector<tombstone::TombstoneInput>& tombstones, bool is_english);

}  // namespace domains::sync_apply::tombstones
