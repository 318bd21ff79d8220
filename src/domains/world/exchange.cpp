/*
 * Stores one world element received through the exchange: it refuses an element whose world is not
 * in the context's book, then sets the owner, encrypts the texts and inserts the row.
 */
#include "domains/world/exchange.hpp"

namespace domains::world::exchange {

Result<bool> store_element(const ex::Context& context, E& row) {
  if (auto refused = ex::refuse_parent_outside_book(context, "book_world", "world_id", "author_id", row.world_id);
      !refused) {
    return fail(refused.error());
  }
  // The incoming owner is replaced by the context's user.
  row.user_id = context.user_id;
  ex::seal_texts<&E::name, &E::description>(context.cipher, row);
  // seal_texts records a cipher failure instead of returning it, so it is checked before anything
  // is written.
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return repo::insert_sync_world_element(context.conn, row, context.is_english);
}

}  // namespace domains::world::exchange
