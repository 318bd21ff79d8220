/*
 * Moves the book's tool-switch row between the store and the whole-book record set.
 */
#include "domains/book/exchange.hpp"

namespace domains::book::exchange {

Result<std::vector<BookToolsTable>> gather_tools(const ex::Context& context) {
  auto row = repo::fetch_book_tools(context.conn, context.user_id, context.book_id, context.is_english);
  if (!row) return fail(row.error());
  std::vector<BookToolsTable> rows;
  // A book without a switches row gives an empty list, not an error.
  if (*row) rows.push_back(std::move(**row));
  return rows;
}

Result<bool> store_tools(const ex::Context& context, BookToolsTable& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  // Rows for another book are refused first; the row is then stored under the current user,
  // whatever user it arrived with.
  row.user_id = context.user_id;
  return repo::insert_sync_book_tools(context.conn, row);
}

}  // namespace domains::book::exchange
