/*
 * Reads the book's spell rows as stored and decrypts each row's name, and its seven optional texts
 * unless they are blank. It answers the rows only if the context's cipher recorded no failure.
 */
#include "domains/spell/exchange.hpp"

namespace domains::spell::exchange {

Result<std::vector<S>> gather_spells(const ex::Context& context) {
  auto rows = repo::fetch_book_spells_table(context.conn, context.user_id, context.book_id, context.is_english);
  if (!rows) return fail(rows.error());
  for (auto& row : *rows) {
    ex::open_texts<&S::name>(context.cipher, row);
    ex::open_texts_unless_blank<&S::description, &S::appearance, &S::tags, &S::power_level, &S::components,
                                &S::limitations, &S::notes>(context.cipher, row);
  }
  return ex::unless_cipher_failed(context, std::move(*rows));
}

}  // namespace domains::spell::exchange
