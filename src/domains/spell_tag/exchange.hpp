// Book spell tags in the whole-book record set (the colour travels plain).
#pragma once

#include "domains/exchange/row_exchange.hpp"
#include "domains/spell_tag/records.hpp"
#include "domains/spell_tag/repo.hpp"

namespace domains::spell_tag::exchange {

namespace ex = domains::exchange;
using T = repo::BookSpellTagsTable;

Result<bool> store_tag(const ex::Context& context, T& row);

inline constexpr ex::RowExchange<T> tags{ex::gather_opened<T, repo::fetch_book_spell_tags_table, &T::name>,
                                         store_tag};

}  // namespace domains::spell_tag::exchange
