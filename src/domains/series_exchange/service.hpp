// A local series gathered whole for the server, and a series downloaded from
// the server stored whole.
#pragma once

#include <string>

#include "db/sqlite.hpp"
#include "domains/series_exchange/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_exchange::service {

// The user's series with every row of the series tables that belongs to it,
// every text decrypted (an empty text is never decrypted). A series the user
// does not have answers empty lists. Only reads; fails on the first read or
// decryption that fails, answering nothing partial.
Result<CompleteSeries> get_complete_series_for_upload(db::Connection& conn, const std::string& user_id,
                                                      const std::string& series_id, bool is_english);

// Stores the set's first series and every row of its lists, parents first,
// each by its insert-or-update (a series already here is completed and
// overwritten): ids, hashes, numbers and times as received, every text
// encrypted, every owner the user; a link to a book the user does not have
// here is passed over. All or nothing, in one transaction: true when every
// row was written; false (nothing stored) when one was not; a set without a
// series, a row of another series, or a child outside the series is refused
// and nothing is stored.
Result<bool> save_complete_series(db::Connection& conn, const std::string& user_id, CompleteSeries& set,
                                  bool is_english);

}  // namespace domains::series_exchange::service
