/*
 * Reads a book's act summary rows and opens each summary with the context's cipher. The rows are
 * then passed through unless_cipher_failed, whose result is returned.
 */
#include "domains/act/exchange.hpp"

namespace domains::act::exchange {

Result<std::vector<Row>> gather_rows(const domains::exchange::Context& context) {
  auto rows = repo::fetch_book_act_summaries(context.conn, context.user_id, context.book_id, context.is_english);
  if (!rows) return fail(rows.error());
  for (auto& row : *rows) domains::exchange::open_texts_blank_as_null<&Row::summary>(context.cipher, row);
  return domains::exchange::unless_cipher_failed(context, std::move(*rows));
}

}  // namespace domains::act::exchange
