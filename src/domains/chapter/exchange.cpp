/*
 * Stores a chapter row received from the server. It refuses rows for another book, encrypts the
 * title in place, then inserts the row as given.
 */
#include "domains/chapter/exchange.hpp"

namespace domains::chapter::exchange {

Result<bool> store_chapter(const ex::Context& context, BookChaptersTable& row) {
  // The book check runs before encryption, so a refused row is returned untouched.
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  ex::seal_texts<&BookChaptersTable::title>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  // The title passed here is the freshly sealed one, while hashed_title is passed on as received.
  return repo::insert_sync_chapter(context.conn, row.chapter_id, row.book_id, context.user_id, row.title,
                                   row.hashed_title, row.words_count, row.chapter_order, row.last_update,
                                   context.is_english);
}

}  // namespace domains::chapter::exchange
