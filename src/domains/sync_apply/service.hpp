// Records the server holds newer, applied to a book the user keeps here.
#pragma once

#include <string>

#include "db/sqlite.hpp"
#include "domains/book/exchange_set.hpp"
#include "error/app_error.hpp"

namespace domains::sync_apply::service {

// Writes every record of the set into the user's book named by the set's
// first book record (that row itself is not written): a record whose row is
// here is rewritten in place (found by its id, an act summary or a version
// also by its act or its chapter and version), any other stored as new,
// texts encrypted, the user as owner, ids, hashes and times as received.
// All or nothing, in one transaction: true when every record was written,
// false (nothing changed) when one was not or the set names no book; a
// record of another book, or under a parent outside the book, is refused.
// Applying the same set twice leaves the same texts and answers the same.
Result<bool> sync_book_from_server_to_client(db::Connection& conn, const std::string& user_id,
                                             book::service::CompleteBook& set, bool is_english);

}  // namespace domains::sync_apply::service
