// Applying the lists of a whole-book record set to a local book, each
// record found by its id (or natural key), then rewritten in place or
// stored as new through its table's own exchange.
#pragma once

#include "domains/book/exchange_set.hpp"
#include "domains/exchange/row_exchange.hpp"

namespace domains::sync_apply {

// Walks the 21 lists after the book row in applying order (parents before
// the rows that refer to them). True when every record was written; false
// at the first that was not; the first failure otherwise. Opens no
// transaction: the caller's holds the whole walk.
Result<bool> apply_book_lists(const domains::exchange::Context& context, book::service::CompleteBook& set);

}  // namespace domains::sync_apply
