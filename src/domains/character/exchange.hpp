// Book characters and their attributes in the whole-book record set.
#pragma once

#include "domains/character/records.hpp"
#include "domains/character/repo.hpp"
#include "domains/exchange/row_exchange.hpp"

namespace domains::character::exchange {

namespace ex = domains::exchange;
using repo::BookCharactersAttributesTable;
using repo::BookCharactersTable;

Result<std::vector<BookCharactersTable>> gather_characters(const ex::Context& context);
// Encrypts the 19 texts of a received character in place.
void seal_character_texts(crypto::FieldCipher& cipher, BookCharactersTable& row);
// Stored without a series link.
Result<bool> store_character(const ex::Context& context, BookCharactersTable& row);
Result<std::vector<BookCharactersAttributesTable>> gather_attributes(const ex::Context& context);
// Stored only under a character of the book.
Result<bool> store_attribute(const ex::Context& context, BookCharactersAttributesTable& row);

inline constexpr ex::RowExchange<BookCharactersTable> characters{gather_characters, store_character};
inline constexpr ex::RowExchange<BookCharactersAttributesTable> attributes{gather_attributes, store_attribute};

}  // namespace domains::character::exchange
