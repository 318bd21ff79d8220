// The records of a local book that the server lacks or holds older, gathered
// with their texts in plain text for the to-server pass of synchronisation.
#pragma once

#include <string>

#include "db/sqlite.hpp"
#include "domains/book/exchange_set.hpp"
#include "domains/sync_gather/records.hpp"
#include "error/app_error.hpp"

namespace domains::sync_gather::service {

// The records the comparison names, each list in the order of its ids (an
// id named twice is answered twice, an id with no row of the user's book is
// skipped), the guidelines when their flags are set, and always the book row
// and its switches. Only the user's rows of the book `compare.id` are ever
// answered. A kind of record is read and decrypted whole for the book when
// any of its ids is named. Only reads; fails on the first read or
// decryption that fails, answering nothing partial.
Result<book::service::CompleteBook> get_complete_sync_book(db::Connection& conn, const std::string& user_id,
                                                           const BookSyncCompare& compare, bool is_english);

}  // namespace domains::sync_gather::service
