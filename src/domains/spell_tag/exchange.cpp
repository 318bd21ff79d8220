/*
 * Stores a spell tag record received for a book. It refuses a record of another book, encrypts the
 * name in place through the context's cipher, checks that cipher, and writes the whole row through
 * the synchronisation insert.
 */
#include "domains/spell_tag/exchange.hpp"

namespace domains::spell_tag::exchange {

Result<bool> store_tag(const ex::Context& context, T& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  // This rewrites row.name itself, so after this call the record holds the cipher and no longer
  // the plain name.
  ex::seal_texts<&T::name>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return repo::insert_sync_spell_tag(context.conn, row.tag_id, row.book_id, context.user_id, row.name,
                                     row.name_hash, row.color, row.last_update, context.is_english);
}

}  // namespace domains::spell_tag::exchange
