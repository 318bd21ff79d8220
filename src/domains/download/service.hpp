// A book downloaded from the server stored whole in the local database.
#pragma once

#include <string>

#include "db/sqlite.hpp"
#include "domains/book/exchange_set.hpp"
#include "error/app_error.hpp"

namespace domains::download::service {

// Stores the set's first book and every row of its other lists, parents
// first: ids, hashes, numbers and times as received, every text encrypted
// under the user key, every owner column the user. All or nothing, in one
// transaction: true when every row was written; false (nothing stored)
// when a row was not; a row of another book is refused and nothing is
// stored.
Result<bool> save_complete_book(db::Connection& conn, const std::string& user_id, book::service::CompleteBook& set,
                                bool is_english);

}  // namespace domains::download::service
