// Book spells in the whole-book record set (their series link does not
// travel; a stored one is kept).
#pragma once

#include "domains/exchange/row_exchange.hpp"
#include "domains/spell/records.hpp"
#include "domains/spell/repo.hpp"

namespace domains::spell::exchange {

namespace ex = domains::exchange;
using S = repo::BookSpellsTable;

// The seven optional texts travel as null when nothing, or the empty text,
// is stored.
Result<std::vector<S>> gather_spells(const ex::Context& context);

inline constexpr ex::RowExchange<S> spells{
    gather_spells, ex::store_sealed<S, repo::insert_sync_spell, &S::user_id, &S::name, &S::description,
                                    &S::appearance, &S::tags, &S::power_level, &S::components, &S::limitations,
                                    &S::notes>};

}  // namespace domains::spell::exchange
