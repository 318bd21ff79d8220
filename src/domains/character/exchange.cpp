/*
 * Gathers and stores book characters and their attributes for the whole-book record set. Gathering
 * reads the context's book rows and decrypts their text columns in place with the context's
 * cipher. Storing first checks that the row belongs to the context's book, then encrypts its texts
 * in place and inserts it under the context's user. The cipher's failure is checked once after all
 * fields are processed, not after each field.
 */
#include "domains/character/exchange.hpp"

namespace domains::character::exchange {
namespace {

using C = BookCharactersTable;
using A = BookCharactersAttributesTable;

// The 19 texts of a character, in record order.
template <template <auto...> typename Apply>
using CharacterTexts = Apply<&C::first_name, &C::last_name, &C::nickname, &C::age, &C::gender, &C::species,
                             &C::nationality, &C::status, &C::category, &C::title, &C::image, &C::role,
                             &C::biography, &C::history, &C::speech_pattern, &C::catchphrase, &C::residence,
                             &C::notes, &C::color>;

// Opener and Sealer let CharacterTexts expand the same 19 member pointers into either the
// decrypting call or the encrypting call.
template <auto... Members>
struct Opener {
  static void apply(crypto::FieldCipher& cipher, C& row) { ex::open_texts<Members...>(cipher, row); }
};
template <auto... Members>
struct Sealer {
  static void apply(crypto::FieldCipher& cipher, C& row) { ex::seal_texts<Members...>(cipher, row); }
};

}  // namespace

Result<std::vector<C>> gather_characters(const ex::Context& context) {
  auto rows = repo::fetch_book_characters(context.conn, context.user_id, context.book_id, context.is_english);
  if (!rows) return fail(rows.error());
  // Every row is opened before any failure is looked at; unless_cipher_failed then decides whether
  // the rows or the cipher's error are returned.
  for (auto& row : *rows) CharacterTexts<Opener>::apply(context.cipher, row);
  return ex::unless_cipher_failed(context, std::move(*rows));
}

void seal_character_texts(crypto::FieldCipher& cipher, C& row) { CharacterTexts<Sealer>::apply(cipher, row); }

Result<bool> store_character(const ex::Context& context, C& row) {
  // The book check comes before sealing, so a refused row is returned with its texts still
  // unencrypted.
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  seal_character_texts(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  // The row goes in as its CharacterColumns base, carrying the 19 sealed texts. The context's user
  // id is stored, not the row's user_id field.
  return repo::insert_sync_character(context.conn, row.character_id, row.book_id, context.user_id,
                                     static_cast<const repo::SyncCharacterData&>(row), row.last_update,
                                     context.is_english);
}

Result<std::vector<A>> gather_attributes(const ex::Context& context) {
  return ex::gather_opened<A, repo::fetch_all_character_attributes_by_book, &A::attribute_name,
                           &A::attribute_value>(context);
}

Result<bool> store_attribute(const ex::Context& context, A& row) {
  // An attribute row carries no book id, so the check goes through its parent's row in
  // book_characters, looked up by character_id.
  if (auto refused =
          ex::refuse_parent_outside_book(context, "book_characters", "character_id", "user_id", row.character_id);
      !refused) {
    return fail(refused.error());
  }
  ex::seal_texts<&A::attribute_name, &A::attribute_value>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  // As with characters, the context's user id replaces the row's own user_id.
  return repo::insert_sync_character_attribute(context.conn, row.attr_id, row.character_id, context.user_id,
                                               row.attribute_name, row.attribute_value, row.last_update,
                                               context.is_english);
}

}  // namespace domains::character::exchange
