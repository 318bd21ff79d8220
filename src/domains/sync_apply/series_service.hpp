// The server's newer records of a series the user keeps here.
#pragma once

#include <string>

#include "db/sqlite.hpp"
#include "domains/series_exchange/records.hpp"
#include "error/app_error.hpp"

namespace domains::sync_apply::service {

// Writes every record of the set into the user's series it names (its first
// series record, else the series its first record names): each through its
// table's insert-or-update, texts encrypted, the user as owner, ids, hashes
// and times as received; a link to a book the user does not have here is
// passed over. All or nothing, in one transaction: true when every record
// was written (an empty set too), false (nothing changed) when one was not
// or a set with records names no series; a record of another series, or
// whose id the user has in another series, is refused. Applying the same
// set twice leaves the same texts and answers the same.
Result<bool> sync_series_from_server_to_client(db::Connection& conn, const std::string& user_id,
                                               series_exchange::CompleteSeries& set, bool is_english);

}  // namespace domains::sync_apply::service
