// Book worlds and their elements in the whole-book record set.
#pragma once

#include "domains/exchange/row_exchange.hpp"
#include "domains/world/records.hpp"
#include "domains/world/repo.hpp"

namespace domains::world::exchange {

namespace ex = domains::exchange;
using W = repo::BookWorldTable;
using E = repo::BookWorldElementsTable;

// Stored only under a world of the book.
Result<bool> store_element(const ex::Context& context, E& row);

inline constexpr ex::RowExchange<W> worlds{
    ex::gather_opened<W, repo::fetch_book_worlds, &W::name, &W::history, &W::politics, &W::economy, &W::religion,
                      &W::languages>,
    ex::store_sealed<W, repo::insert_sync_world, &W::author_id, &W::name, &W::history, &W::politics, &W::economy,
                     &W::religion, &W::languages>};
inline constexpr ex::RowExchange<E> elements{
    ex::gather_opened<E, repo::fetch_all_world_elements_by_book, &E::name, &E::description>, store_element};

}  // namespace domains::world::exchange
